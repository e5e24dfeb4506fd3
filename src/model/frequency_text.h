// SPDX-License-Identifier: GPL-3.0-or-later
// Frequencies as the user types and reads them ("450.0125"), their band limits, and the
// character checks of the channel tag and of the DTMF-style codes.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The 8-character text of a frequency field: "000.0000" for no frequency (100 MHz or less),
// otherwise three digits, the point and four digits, with the last-place noise of a real
// rounded away (149.99999999 -> "150.0000", 450.0001 -> "450.0000").
std::string format_frequency(double value);

// The value of a typed frequency: after leading blanks, digits with at most one point, up to
// the first other character; 0 when the text holds no number.
double frequency_value(std::string_view text);

// "[402-512]" (band 1, UHF) or "[138-175]" (VHF).
std::string_view band_range_text(int band);

// 1 when the text's value is not 0 and outside the band's limits (both ends included), else 0.
int frequency_out_of_range(std::string_view text, int band);
// The same for a value in MHz, such as frequency_value gives.
int megahertz_out_of_range(double megahertz, int band);

// 0 when the tag holds none of ! $ % ^ & _ [ ] { } ' . ` ~ |, otherwise the 1-based position
// of the first of them (in that order) that occurs.
int alphabet_has_bad_char(std::string_view text);
// As alphabet_has_bad_char, but the letters E to Z are looked for first: codes are dialled
// on a DTMF pad, which has only A to D.
int code_has_bad_char(std::string_view text);

}  // namespace model
