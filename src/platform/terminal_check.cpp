// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal check: the refusals and their advice.
#include "platform/terminal_check.h"

#include <algorithm>

namespace platform {

namespace {

// Every refusal except the one about an unusable terminal description ends with this advice; the
// no_database refusal offers it only as the last of its choices.
const std::string advice = "set TERM to the type of your terminal, e.g. TERM=xterm-256color";

// `text` broken between words into lines of at most `width`.
void add_broken(std::vector<std::string>& lines, const std::string& text, int width) {
  // The limit is never below 1, so a width of 0 or less still breaks the text, one cut word per
  // line.
  const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // find returns npos after the last word; clamping it to the size makes `at` step past the end
    // and ends the loop.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    // A word longer than the limit is cut to the limit and the rest of it is dropped.
    std::string word = text.substr(at, end - at).substr(0, limit);
    at = end + 1;
    // The word goes to a new line when the line plus a space plus the word is too long: at width
    // 10, "make the" (8) and "window" (6) need 15, so "make the" is pushed and "window" starts the
    // next line.
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The last line is always pushed, so even empty text adds one (empty) line.
  lines.push_back(line);
}

}  // namespace

// The two sentences are broken on their own, so the second always starts on a line of its own.
std::vector<std::string> size_message(int width, int height) {
  std::vector<std::string> lines;
  add_broken(lines,
             "needs at least " + std::to_string(needed_columns) + "x" +
                 std::to_string(needed_lines) + ", now " + std::to_string(width) + "x" +
                 std::to_string(height),
             width);
  add_broken(lines, "make the window larger, or press Ctrl-X to leave", width);
  return lines;
}

std::string terminal_refusal(const TerminalFacts& facts) {
  if (facts.term.empty()) return "TERM is not set: " + advice;
  const std::string term = "TERM=" + facts.term;
  // Only a look-up that found a description goes on to the checks of what it can do.
  switch (facts.lookup) {
    case TermLookup::unknown:
      return "unknown terminal type " + term + " (no terminfo description): " + advice;
    case TermLookup::no_database:
      return "no terminfo database to describe " + term +
             ": install ncurses-base (or set TERMINFO to its folder), or " + advice;
    case TermLookup::hardcopy:
      return "cannot drive " + term + ", a printing terminal without a screen: " + advice;
    case TermLookup::found:
      break;
  }
  if (!facts.cursor_addressing)
    return "cannot drive " + term + ": it cannot move the cursor (no cursor addressing): " + advice;
  // Only a size that cannot change refuses; a terminal that can grow passes here and shows
  // size_message while it is too small.
  if (facts.size_fixed && (facts.height < needed_lines || facts.width < needed_columns))
    return "cannot drive " + term + ": its screen of " + std::to_string(facts.width) + "x" +
           std::to_string(facts.height) + " cannot grow to the " + std::to_string(needed_columns) +
           "x" + std::to_string(needed_lines) + " needed: use a bigger terminal, or " + advice;
  return {};
}

}  // namespace platform
