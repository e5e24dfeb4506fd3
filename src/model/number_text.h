// SPDX-License-Identifier: GPL-3.0-or-later
// How numbers become text on the screen, in data files, in the report and when frequencies
// read from a radio are normalised: a sign character (blank or "-"), then the digits.
#pragma once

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

}  // namespace model
