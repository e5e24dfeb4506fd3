// SPDX-License-Identifier: GPL-3.0-or-later
// File > Save (F2): the SAVE DATA UNDER FILE NAME window, the file name rules and the writing
// of the data file, which replaces an older file only once the new one is complete.
#pragma once

#include "app/app.h"

namespace files {

// Shows the save window and, when confirmed, writes the data file.
void save_command(app::App& app);

// Writes "DISPLAY.CFG": the display as one integer line (-1 colour, 0 monochrome), replacing a
// file of that name whatever its letter case. A failure is shown as the save command shows it.
void save_display_setting(app::App& app);

enum class NameCheck {
  ask_again,  // the name broke a rule (the user was told) or the user kept the older file
  go_ahead,   // write under app.state.file_name (".DAT" may have been appended)
};

// The name rules for app.state.file_name.
NameCheck check_file_name(app::App& app);

}  // namespace files
