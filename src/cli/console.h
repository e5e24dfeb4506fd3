// What a subcommand talks to: its input and output streams, whether they are terminals, and
// the exit statuses every subcommand shares.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace cli {

enum ExitStatus : int {
  exit_success = 0,
  exit_check_failed = 1,   // only: the data check failed, or a radio differs from its file
  exit_usage_or_io = 2,    // any file that cannot be used, bad arguments, a device, a link fault
  exit_interrupted = 130,  // stopped with Ctrl-C (128 + SIGINT, as shells report it)
};

struct Console {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool in_is_terminal = false;
  bool out_is_terminal = false;
  bool err_is_terminal = false;
};

// A message box text as one line: "INVALID frequency|Common Reference ...|" becomes
// "INVALID frequency: Common Reference ...", each line's blanks trimmed.
std::string one_line(std::string_view box_text);

// "mdx4710: <subject>: <reason>" on standard error; returns exit_usage_or_io.
int report_failure(Console& console, std::string_view subject, std::string_view reason);

}  // namespace cli
