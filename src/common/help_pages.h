// SPDX-License-Identifier: GPL-3.0-or-later
// The on-line help: one fixed page per help context, with the rectangle of its box.
// Pure data; show_help puts a page on the screen.
#pragma once

#include <string>

namespace common {

struct HelpPage {
  int row1, col1, row2, col2;  // screen rectangle of the message box
  std::string text;            // the lines, each ended by "|"
};

// Pages 1 (main menu) to 7 (save window); nullptr for any other context.
const HelpPage* help_page(int help_context);

}  // namespace common
