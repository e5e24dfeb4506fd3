// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the full-screen program can drive the terminal it was started in, judged from what
// the terminal's description says; the refusal names the reason and what to set instead.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The smallest terminal the program works in: 80x24 shows every row of the screen but the
// bottom one.
inline constexpr int needed_columns = 80;
inline constexpr int needed_lines = 24;

// What the terminfo look-up of TERM found.
enum class TermLookup { found, unknown, no_database, hardcopy };

struct TerminalFacts {
  std::string term;  // the value of TERM, empty when unset
  TermLookup lookup = TermLookup::found;
  bool cursor_addressing = false;  // the description can move the cursor (cup)
  // The terminal reports no window size, so the size of its description holds for good.
  bool size_fixed = false;
  int width = 0, height = 0;  // the size it will have, in columns and lines
};

// Empty when the program can drive the terminal; otherwise why not and what to do instead.
std::string terminal_refusal(const TerminalFacts& facts);

// What a terminal smaller than that shows instead of the screen, `width` columns wide and
// `height` lines high: the size needed and the size it has, then how to go on or leave, each
// broken between words into lines of at most `width` (a longer word is cut).
std::vector<std::string> size_message(int width, int height);

}  // namespace platform
