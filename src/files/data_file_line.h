// SPDX-License-Identifier: GPL-3.0-or-later
// How one line of a data file is read: numbers up to the first character that cannot
// continue them, texts up to a comma or between double quotes; lines end at CR LF, CR or LF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The lines of a file. CR LF, a lone CR and a lone LF each end a line; a last line without a
// line end counts; a line end at the very end of the file starts no further line.
std::vector<std::string_view> split_lines(std::string_view bytes);

// Leading blanks skipped, then an optional sign, digits, an optional point and fraction; the
// rest is ignored. A line holding no number reads as 0. Empty when the number does not fit
// a double.
std::optional<double> real_from_line(std::string_view line);
// The number rounded to the nearest integer (ties to even); empty when it does not fit in
// 16 bits.
std::optional<std::int16_t> integer_from_line(std::string_view line);
// Leading blanks skipped; the text between double quotes when it starts with one, otherwise
// up to the first comma with its trailing blanks removed.
std::string text_from_line(std::string_view line);

}  // namespace files
