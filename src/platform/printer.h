// SPDX-License-Identifier: GPL-3.0-or-later
// The printer: a print job on the system's default queue through the CUPS client `lp`, or
// a file or device named with --printer. Lines go out with CR LF line ends, and nothing here
// ever waits: the command waits on wake_up() together with the keyboard, so that Esc works
// even while `lp` hangs.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace platform {

enum class PrintProgress {
  taken,    // everything so far has gone out; after end_of_listing, the job is complete
  waiting,  // the printer has not taken it all yet: wait for wake_up() and go on
  failed,   // the printer cannot take it, or `lp` refused the job
};

class Printer {
 public:
  // A file or device, or a running `lp` reading from `fd` (pid > 0). Takes `fd`.
  Printer(int fd, pid_t pid);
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
  PrintProgress go_on();
  // What go_on waits for (meaningful while it says waiting).
  WakeUp wake_up() const;
  // Stops at once: nothing more goes out; `lp` gets a moment to keep what it has, then it is
  // ended (SIGTERM, and SIGKILL when it does not go) and reaped. Waits half a second at most.
  void cancel();

 private:
  bool lp_ended(int wait_ms);
  void close_output();

  int fd_;
  pid_t pid_;  // `lp` until it has been reaped, else -1
  bool is_job_;
  int pid_fd_ = -1;  // readable once `lp` has ended (-1: look every few milliseconds)
  std::string queue_;
  bool ending_ = false;
  bool failed_ = false;
  bool job_ok_ = false;
};

// The file or device `printer_file`, or when it is empty a job for the default queue: `lp`
// found on PATH, run without a shell and with fixed arguments, the listing on its standard
// input. Null when the output cannot be started. The program ignores SIGPIPE (see
// ignore_write_signals): a job `lp` gave up shows as a failed write.
std::unique_ptr<Printer> open_printer(const std::string& printer_file);

// Lets the printer take what it has been given, waiting as long as that takes (the command
// line has no keyboard to watch): true when everything went out, false when it failed.
bool wait_until_taken(Printer& printer);

}  // namespace platform
