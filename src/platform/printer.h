// SPDX-License-Identifier: GPL-3.0-or-later
// The printer: a print job on the system's default queue through the CUPS client `lp`, or
// a file or device named with --printer. Lines go out with CR LF line ends, and nothing here
// ever waits: the command waits on wake_up() together with the keyboard, so that Esc works
// even while `lp` hangs.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/terminal.h"

namespace platform {

enum class PrintProgress {
  taken,    // everything so far has gone out; after end_of_listing, the job is complete
  waiting,  // the printer has not taken it all yet: wait for wake_up() and go on
};

class Printer {
 public:
  // A file or device, or a running `lp` reading from `fd` (pid > 0). Takes `fd`. `name` is
  // what a failure names: the file or "lp".
  Printer(int fd, pid_t pid, std::string name);
  // A job still running is cancelled.
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Adds one line and its CR LF to what is to go out.
  void print_line(std::string_view text);
  // No more lines: once everything has gone out the output is closed, and a job is complete
  // when `lp` has ended well.
  void end_of_listing();
  // Writes what the printer takes now and looks whether `lp` has ended, without waiting.
  // Fails when the printer cannot take it, or `lp` refused the job.
  Result<PrintProgress> go_on();
  // What go_on waits for (meaningful while it says waiting).
  WakeUp wake_up() const;
  // Stops at once: nothing more goes out; `lp` gets a moment to keep what it has, then it is
  // ended (SIGTERM, and SIGKILL when it does not go) and reaped. Waits half a second at most.
  void cancel();

 private:
  bool lp_ended(int wait_ms);
  void close_output();
  void fail(int error_number);

  int fd_;
  pid_t pid_;  // `lp` until it has been reaped, else -1
  bool is_job_;
  int pid_fd_ = -1;  // readable once `lp` has ended (-1: look every few milliseconds)
  std::string name_;
  std::string queue_;
  bool ending_ = false;
  std::optional<Failure> fault_;  // the first failure; nothing goes out after it
  bool job_ok_ = false;
};

// The file or device `printer_file`, or when it is empty a job for the default queue: `lp`
// found on PATH, run without a shell and with fixed arguments, the listing on its standard
// input. Fails when the output cannot be started. The program ignores SIGPIPE (see
// ignore_write_signals): a job `lp` gave up shows as a failed write.
Result<std::unique_ptr<Printer>> open_printer(const std::string& printer_file);

// Lets the printer take what it has been given, waiting as long as that takes (the command
// line has no keyboard to watch): done when everything went out.
Result<void> wait_until_taken(Printer& printer);

}  // namespace platform
