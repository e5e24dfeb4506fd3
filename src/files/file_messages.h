// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the file commands: the fixed disk messages, and for any other failure the
// file's name with the system's reason, so that no failure passes in silence.
#pragma once

#include <string>
#include <string_view>

#include "app/app.h"
#include "platform/files.h"

namespace files {

// `action` completes "Cannot ... NAME": "save", "load", "delete".
// Nothing when the operation was done.
void show_file_error(app::App& app, const platform::Result<void>& done, std::string_view action,
                     std::string_view file_name);
void show_file_error(app::App& app, const platform::Failure& failure, std::string_view action,
                     std::string_view file_name);

// A message box of style 4 with one button (or two), its width fitted to the longest line and
// centred. `text` holds lines ending in "|". Gives the number of the button chosen.
int show_fitted_message(app::App& app, std::string_view text, std::string_view button,
                        std::string_view second_button = "");

// The words of a file failure as message box lines, each ending in "|" ("Disk is full|").
std::string file_failure_box_text(const platform::Failure& failure);

// The message text of a failure that is none of the fixed disk messages (for tests too).
std::string file_error_text(const platform::Failure& failure, std::string_view action,
                            std::string_view file_name);

}  // namespace files
