// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal check: the refusals and their advice.
#include "platform/terminal_check.h"

namespace platform {

namespace {

constexpr int needed_lines = 24;
constexpr int needed_columns = 80;

const std::string advice = "set TERM to the type of your terminal, e.g. TERM=xterm-256color";

}  // namespace

std::string terminal_refusal(const TerminalFacts& facts) {
  if (facts.term.empty()) return "TERM is not set: " + advice;
  const std::string term = "TERM=" + facts.term;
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
  if (facts.size_fixed && (facts.height < needed_lines || facts.width < needed_columns))
    return "cannot drive " + term + ": its screen of " + std::to_string(facts.width) + "x" +
           std::to_string(facts.height) + " cannot grow to the " + std::to_string(needed_columns) +
           "x" + std::to_string(needed_lines) + " needed: use a bigger terminal, or " + advice;
  return {};
}

}  // namespace platform
