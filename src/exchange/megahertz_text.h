// SPDX-License-Identifier: GPL-3.0-or-later
// Frequencies in the CSV: megahertz with six decimals on the way out, and on the way in a
// decimal number read exactly, in the 100 Hz steps that the editor's frequency fields hold.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

// The frequency in whole hertz.
long long whole_hertz(double megahertz);
// "450.012500": hertz written as megahertz with six decimals; "0.000000" for 0.
std::string megahertz_text(long long hertz);

struct MegahertzReading {
  bool number = false;  // digits with at most one point, nothing else
  long long steps = 0;  // the value in 100 Hz steps, any finer digits cut off
  bool finer = false;   // nonzero digits below 100 Hz were cut off
};
MegahertzReading read_megahertz(std::string_view text);

// "450.0125": the steps as the editor's frequency text reads them.
std::string steps_text(long long steps);
// The value in MHz of `steps` 100 Hz steps (not negative): the very value that
// model::frequency_value reads from steps_text(steps), without the text.
double steps_megahertz(long long steps);

}  // namespace exchange
