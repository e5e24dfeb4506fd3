// SPDX-License-Identifier: GPL-3.0-or-later
// The display mode kept in "DISPLAY.CFG" in the current directory: -1 colour, 0 monochrome,
// as one integer line (written by the save command).
#pragma once

#include <string_view>

#include "app/app.h"

namespace shell {

inline constexpr std::string_view display_file_name = "DISPLAY.CFG";

// The file's first value: anything other than 0 means colour (-1). Text without a number
// means monochrome (0).
app::Display parse_display_setting(std::string_view content);
// The display from "DISPLAY.CFG" (found whatever its letter case); monochrome when the file
// is missing or unreadable.
app::Display read_display_setting();

}  // namespace shell
