// SPDX-License-Identifier: GPL-3.0-or-later
// What a subcommand talks to: its input and output streams, whether they are terminals, and
// the exit statuses every subcommand shares.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace cli {

enum ExitStatus : int {
  exit_success = 0,
  exit_check_failed = 1,  // only: the data check failed, or a radio differs from its file
  exit_usage_or_io =
      2,  // any file that cannot be used, bad arguments, a device that cannot be used, a link fault
  exit_interrupted = 130,  // stopped with Ctrl-C (128 + SIGINT, as shells report it)
  // Standard output's reader stopped early (`| head`): 128 + SIGPIPE, as shells report a
  // program that the signal ended, so that the status is the same whether SIGPIPE ended the
  // program or was ignored and the write failed.
  exit_broken_pipe = 141,
};

struct Console {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool in_is_terminal = false;
  bool out_is_terminal = false;
  bool err_is_terminal = false;
  int err_columns = 0;  // the width of the terminal on `err`; 0 when unknown
  // Why a write to `out` failed: an errno value (EPIPE when its reader has gone), 0 when
  // nothing failed or the reason is not known.
  std::function<int()> out_failure = [] { return 0; };
};

// A message box text as one line: "INVALID frequency|Common Reference ...|" becomes
// "INVALID frequency: Common Reference ...", each line's blanks trimmed.
std::string one_line(std::string_view box_text);

// "mdx4710: <subject>: <reason>" on standard error; returns exit_usage_or_io.
int report_failure(Console& console, std::string_view subject, std::string_view reason);

// The end of every subcommand: flushes standard output. When anything written there was
// lost, the failure is reported ("mdx4710: standard output: cannot be written: ...") and the
// status becomes exit_usage_or_io unless it already tells of a failure; a reader that stopped
// early ends the program quietly with exit_broken_pipe. Otherwise `status` as it is.
int finish_output(Console& console, int status);

}  // namespace cli
