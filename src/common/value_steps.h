// SPDX-License-Identifier: GPL-3.0-or-later
// How "+" and "-" move the values of the common data windows: ranges that wrap at both
// ends, the 0.2-second steps kept on one decimal, and the DTMF tone on/off ladders.
#pragma once

#include "model/value_lists.h"

namespace common {

using model::StepDirection;  // "+" and "-"

// One stepped number: add or subtract `step`; a result below `wrap_below` becomes
// `highest`, one above `highest` becomes `lowest`. `tenths` rounds each result to one
// decimal so that a long run of 0.2 steps lands exactly on the grid.
struct StepRule {
  double step;
  double lowest;
  double wrap_below;
  double highest;
  bool tenths;
};

inline constexpr StepRule scan_resume_time_rule{0.2, 0.2, 0.1, 10.0, true};
inline constexpr StepRule pri_ch_delay_time_rule{0.2, 0.2, 0.1, 25.0, true};
inline constexpr StepRule battery_save_on_time_rule{50, 50, 50, 2000, false};
inline constexpr StepRule battery_save_off_time_rule{50, 200, 200, 2000, false};
inline constexpr StepRule battery_save_resume_time_rule{2, 2, 2, 500, false};
// The time-out time wraps below 0.4 rather than below its lowest value 0.5.
inline constexpr StepRule tx_time_out_time_rule{0.5, 0.5, 0.4, 8.5, false};
inline constexpr StepRule tx_inhibit_time_rule{2, 2, 2, 500, false};
inline constexpr StepRule first_delay_rule{50, 50, 50, 2550, false};
inline constexpr StepRule ani_transmit_timing_rule{1, 1, 1, 4, false};

// Also brings a value from outside the range (a data file, a radio) back in at once.
double step_value(double value, StepDirection direction, const StepRule& rule);

// Tone On runs 80, 160, 300, 600, 1200 and Tone Off 40, 80, ... 1200, both wrapping:
// "+" doubles (320 becomes 300), "-" halves (150 becomes 160).
int step_tone_on(int tone_on, StepDirection direction);
int step_tone_off(int tone_off, StepDirection direction);

// The radio accepts a tone off time equal to the tone on time or one level below it.
// After Tone On changed: the Tone Off to use with it (unchanged while the pair is valid).
int tone_off_matching(int tone_on, int tone_off);
// After Tone Off changed: the Tone On to use with it.
int tone_on_matching(int tone_off, int tone_on);

}  // namespace common
