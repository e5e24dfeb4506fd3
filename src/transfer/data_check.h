// SPDX-License-Identifier: GPL-3.0-or-later
// The check before every programming run: at least one programmed channel, and a channel
// step (reference frequency) that every programmed frequency fits. Pure functions.
#pragma once

#include <string>

#include "model/programming_data.h"

namespace transfer {

// The candidate steps in kHz, numbered 1..5 as the check numbers them.
inline constexpr double candidate_steps[6] = {0.0, 2.5, 5.0, 6.25, 12.5, 25.0};

struct ReferenceTest {
  int pass_count = 0;     // passing frequency slots, 0..400
  int first_failure = 0;  // lowest failing slot (2c-1 receive, 2c transmit of record c), 0 none
  bool passed() const { return first_failure == 0; }
};

ReferenceTest test_reference(const model::ProgrammingData& data, double step);

struct CheckOutcome {
  int result = 0;                    // 0 can be sent, 1 nothing programmed, 2 no common step
  double reference_frequency = 0.0;  // the step found, 0 when none
  std::string message;               // the alert text of a failure
  int record = 1;                    // where the editor opens on a failure
  bool position_known = true;        // false: the record lies outside every group
  int group = 1;
  int channel = 1;
};

// The check itself, without windows: whether `data` can be sent, and the step it found.
CheckOutcome check_data(const model::ProgrammingData& data);

inline constexpr const char* no_channel_message = "At least one channel must be programmed|";
inline constexpr const char* no_reference_message =
    "INVALID frequency|Common Reference Frequency cannot be found|";

}  // namespace transfer
