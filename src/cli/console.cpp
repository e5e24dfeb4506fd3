// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of the command-line mode on standard error.
#include "cli/console.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace cli {

// Splits at every '|', trims the blanks at both ends of each piece, skips pieces left empty and
// joins the rest with ": ", so a trailing '|' adds no separator.
std::string one_line(std::string_view box_text) {
  std::string result;
  while (!box_text.empty()) {
    const std::size_t bar = box_text.find('|');
    std::string_view part = box_text.substr(0, bar);
    // Without a further bar, the rest is emptied and the loop ends after this piece.
    box_text = bar == std::string_view::npos ? std::string_view{} : box_text.substr(bar + 1);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.empty()) continue;
    if (!result.empty()) result += ": ";
    result += part;
  }
  return result;
}

int report_failure(Console& console, std::string_view subject, std::string_view reason) {
  console.err << "mdx4710: " << subject << ": " << reason << '\n';
  console.err.flush();
  return exit_usage_or_io;
}

int finish_output(Console& console, int status) {
  // The flush comes first so that the stream's state covers everything that was buffered.
  console.out.flush();
  if (console.out) return status;
  const int error_number = console.out_failure();
  // A reader that went away ends the run with 141 and no message.
  if (error_number == EPIPE) return exit_broken_pipe;
  std::string reason = "cannot be written";
  if (error_number != 0) reason += std::string(": ") + std::strerror(error_number);
  report_failure(console, "standard output", reason);
  // A status that already reports a failure is kept; only success is turned into 2.
  return status == exit_success ? exit_usage_or_io : status;
}

}  // namespace cli
