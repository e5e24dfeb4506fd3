// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the seven help pages. Every line ends with "|"; "||" leaves an empty line, and
// the leading blanks of a line are its layout.
#include "common/help_pages.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace common {

namespace {

// The lines are concatenated with no separator because each one already ends with its own "|" line
// break.
std::string join(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += line;
  return text;
}

// The small sub-windows share one frame around their two own lines.
std::string sub_window_page(std::string_view line1, std::string_view line2) {
  // This is the shared frame of the BATTERY SAVE, TIME OUT TIMER and DTMF pages. It has the title,
  // a blank line from "||", the "+" and "-" lines, then the two page-specific lines, then Cancel
  // and Help. The two lines passed in must each end with "|" or they run into the next line.
  return join({"                HELP FILE||", " +      : Increase value of selected item.|",
               " -      : Decrease value of selected item.|", line1, line2,
               " Cancel : Go back to the previous menu without|", "          saving any data.|",
               " Help   : Display this help file.|"});
}

// In the order of HelpContext.
const std::array<HelpPage, 7>& pages() {
  // The table is built once, on the first call, and kept for the rest of the run. Its entries must
  // stay in the order of HelpContext, because help_page indexes it by the enumerator value. Each
  // entry starts with the box rectangle as row1, col1, row2, col2: the channel_data page, for
  // example, is boxed from row 3, column 26 to row 22, column 78. A new help context needs a new
  // page at the same position and a larger array size. The seven entries match the seven
  // enumerators.
  static const std::array<HelpPage, 7> all{{
      {4, 3, 24, 77,
       join({" File       : Load    - Loads a programing data file from disk.|",
             "              Save    - Saves programming data to disk.|",
             "              Delete  - Erases a programming data file.|",
             "              Print   - Prints programming data|",
             "              Help    - Displays this help file.|",
             "              Exit    - Quits program and Returns to DOS.|",
             " Freq.Band  : UHF, VHF- Selects frequency band [402-512] or [138-175] MHz.|",
             " Grp/Ch     : Number Of Groups  - Number of programming groups.|",
             "              Number Of Channels- Number of programming channels.|",
             " Data       : Copy    - Copies from one group to another group|",
             "              Clear   - Clears all groups, or only one group.|",
             "              Channel Data- Gets the data for a channel.|",
             "              Common Data - Gets the common data of all groups.|",
             " Transfer   : Program - Programs programming data to the radio.|",
             "              Read    - Reads data from the radio.|",
             " Port       : Select either COM1 or COM2.|",
             " Ctrl-Z     : Undo    - Takes back the last change to the data.|",
             " Ctrl-Y     : Redo    - Makes the change undone again.|",
             " MOUSE      : Only use the left mouse button|"})},
      {3, 26, 22, 78,
       join({"                   HELP FILE||", " +            : Increase value of selected item.|",
             " -            : Decrease value of selected item.|",
             " space        : Toggle ON/OFF or YES/NO|",
             " Ctrl-Z       : Undo what was typed on this channel.|", " Ctrl-Y       : Redo it.|",
             " OK           : Save  all of  channel data  & go|",
             "                back to main menu.|",
             " Cancel       : Go back  to  main menu  without|",
             "                saving any data.|", " Help         : Display this help file.|",
             " Clear        : Erase the currently edited data.|",
             " Goto Ch.     : Go to a specified channel.|",
             " Previous Ch. : Go to the previous channel.|",
             " Next Ch.     : Go to the next channel.|",
             " Copy         : Copy from a channel to another one.|"})},
      {8, 29, 22, 78,
       join({"                   HELP FILE||", " +            : Increase value of selected item.|",
             " -            : Decrease value of selected item.|",
             " space        : Toggle ON/OFF or PRI CH/BUSY CH.|",
             " EDIT         : Change values of Battery Save or|",
             "                TX Time Out Timer or DTMF.|",
             " OK           : Save  all of  common data  & go|",
             "                back to main menu.|",
             " Cancel       : Go back  to  main menu  without|",
             "                saving any data.|", " Help         : Display this help file.|"})},
      {11, 4, 22, 50,
       sub_window_page(" OK     : Save current values of battery save|",
                       "          timer & exit to the previous menu.|")},
      {11, 4, 22, 50,
       sub_window_page(" OK     : Save current values of time out|",
                       "          timer & exit to the previous menu.|")},
      {4, 4, 15, 50,
       sub_window_page(" space  : Toggle.|", " OK     : Save current values of DTMF.|")},
      {11, 29, 23, 75,
       join({"                HELP FILE||", " OK     : Save all of currently edited data|",
             "          under chosen file name.|", " Cancel : Go back to main menu without saving|",
             "          any data.|", " Help   : Display this help file.|",
             " Note   : File name should contain at most 8|",
             "          characters (.DAT extension will be|",
             "          appended if necessary.)|"})},
  }};
  // The reference that is returned points into the static table, so it stays valid after the call.
  // show_help can keep it while the box is open.
  return all;
}

}  // namespace

const HelpPage& help_page(HelpContext context) {
  // The enumerator value is the array index: main_menu (0) gives the first page, and save_file (6)
  // gives the last page, the SAVE DATA UNDER FILE NAME help.
  return pages()[static_cast<std::size_t>(context)];
}

}  // namespace common
