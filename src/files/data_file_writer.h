// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a data file: the header word, the common data and 14 lines per channel, one
// value per line, each line ending in CR LF and nothing after the last one.
#pragma once

#include <string>
#include <vector>

#include "model/programming_data.h"

namespace files {

inline constexpr const char* kv7700_header = "MDX4710";
inline constexpr const char* vr580_header = "VR580";
inline constexpr int common_lines = 33;  // header and common data, before the channel blocks
inline constexpr int block_lines = 14;   // lines of one channel block

// " 12 ", "-1 ": the integer text with its trailing blank.
std::string integer_line(int value);
// " 450.0125 ", " .5 ", " 0 ".
std::string real_line(double value);

// Every line of the file, without line ends: 33 + 14 * total_channels lines. An empty
// ani_code is written as two blanks (the save command also stores that in memory).
std::vector<std::string> data_file_lines(const model::ProgrammingData& data);
// Every line followed by CR LF, the last one too; nothing after it.
std::string data_file_bytes(const model::ProgrammingData& data);

// True before the lines where saving looks for Esc: lines 1, 6, 15, 19, 22, 26 and 32 and
// the first line of every channel block (line numbers count from 1).
bool save_check_point(int line_number);

}  // namespace files
