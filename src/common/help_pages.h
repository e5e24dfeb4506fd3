// SPDX-License-Identifier: GPL-3.0-or-later
// The on-line help: one fixed page per help context, with the rectangle of its box.
// Pure data; show_help puts a page on the screen.
#pragma once

#include <string>

namespace common {

// The page a Help button or the Help menu item shows: one for each window that has Help.
enum class HelpContext {
  main_menu,       // File > Help
  channel_data,    // the CHANNEL DATA window
  common_data,     // the COMMON DATA window
  battery_save,    // its BATTERY SAVE window
  time_out_timer,  // its TX TIME OUT TIMER window
  dtmf,            // its DTMF window
  save_file,       // the SAVE DATA UNDER FILE NAME window
};

struct HelpPage {
  int row1, col1, row2, col2;  // screen rectangle of the message box
  std::string text;            // the lines, each ended by "|"
};

const HelpPage& help_page(HelpContext context);

}  // namespace common
