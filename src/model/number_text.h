// SPDX-License-Identifier: GPL-3.0-or-later
// How numbers become text on the screen, in data files, in the report and when frequencies
// read from a radio are normalised: a sign character (blank or "-"), then the digits.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace model {

// " 12", "-3", " 0".
std::string number_text(int value);
// At most 15 significant digits, rounded half up on the exact decimal expansion of the
// double, no exponent, no leading 0, no trailing zeros or point: " .5", " 10", " 0",
// " 450.0125".
std::string number_text(double value);

// The same texts added to the end of `out`, for text built in one piece.
void append_number_text(std::string& out, int value);
void append_number_text(std::string& out, double value);

// number_text(value) without allocating, for magnitudes from 1e-4 to 1e15 (every frequency,
// time and count): written to `out`, its length returned; 0 for other values, whose text
// only number_text gives.
inline constexpr std::size_t short_number_text_room = 24;
std::size_t short_number_text(double value, std::span<char, short_number_text_room> out);

}  // namespace model
