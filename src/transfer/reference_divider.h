// SPDX-License-Identifier: GPL-3.0-or-later
// The reference divider of a frequency with a divider of its own (a 2.5 kHz channel step):
// the raster it fits exactly, else the divider whose grid lands nearest below it. Pure.
#pragma once

namespace transfer {

// The divider for g MHz (a transmit frequency, or a receive frequency's local oscillator):
// 2520, 2016 or 1680 when g lies on the 5, 6.25 or 7.5 kHz raster; else the divider i from
// 1261 to 2571 whose error |g - trunc(i g / 12.6 MHz) 12.6 MHz / i|, in whole hertz rounded
// half to even, is smallest, the lowest of equals; 0 when every error is 5 kHz or more.
// Every value is combined in double precision in the order the radio's arithmetic uses.
int best_reference_divider(double g);

// best_reference_divider(g) == divider, most often without the search: reading a record
// back asks whether the divider it carries is the one its frequency would get.
bool is_best_reference_divider(double g, int divider);

}  // namespace transfer
