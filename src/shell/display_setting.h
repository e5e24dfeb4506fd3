// The display mode kept in "DISPLAY.CFG" in the current directory: -1 colour, 0 monochrome,
// as one integer line.
#pragma once

#include <string>
#include <string_view>

#include "shell/app.h"

namespace shell {

inline constexpr std::string_view display_file_name = "DISPLAY.CFG";

// The file's first value: anything other than 0 means colour (-1). Text without a number
// means monochrome (0).
int parse_display_setting(std::string_view content);
// The integer line of colour_display: "-1 \r\n" or " 0 \r\n".
std::string display_setting_bytes(int colour_display);

// colour_display from "DISPLAY.CFG" (found whatever its letter case); 0 when the file is
// missing or unreadable.
int read_display_setting();
// Stores colour_display in "DISPLAY.CFG". A failure shows the disk message and sets
// io_error; the mode in use stays.
void save_display_setting(App& app);

}  // namespace shell
