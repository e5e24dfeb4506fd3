// SPDX-License-Identifier: GPL-3.0-or-later
// The check before every programming run: at least one programmed channel, and a channel
// step (reference frequency) that every programmed frequency fits. Pure functions.
#pragma once

#include <string>

#include "model/programming_data.h"
#include "platform/failure.h"

namespace transfer {

// The candidate steps in kHz, numbered 1..5 as the check numbers them.
inline constexpr double candidate_steps[6] = {0.0, 2.5, 5.0, 6.25, 12.5, 25.0};

struct ReferenceTest {
  int pass_count = 0;     // passing frequency slots, 0..400
  int first_failure = 0;  // lowest failing slot (2c-1 receive, 2c transmit of record c), 0 none
  bool passed() const { return first_failure == 0; }
};

ReferenceTest test_reference(const model::ProgrammingData& data, double step);

// Data that can be sent, and the step its frequencies fit.
struct DataCheckPassed {
  double reference_frequency = 0.0;
};

// What keeps data from being sent, and the channel the editor opens on.
enum class DataCheckFault { nothing_programmed, no_common_step };
struct DataCheckProblem {
  DataCheckFault fault = DataCheckFault::nothing_programmed;
  int record = 1;              // the first channel no step fits (no_common_step)
  bool position_known = true;  // false: the record lies outside every group
  int group = 1;
  int channel = 1;
};

using CheckOutcome = platform::Result<DataCheckPassed, DataCheckProblem>;

// The check itself, without windows: whether `data` can be sent, and the step it found.
CheckOutcome check_data(const model::ProgrammingData& data);

// The words of the two faults, lines ending in "|", as the program and the command line
// tell them.
inline constexpr const char* no_channel_message = "At least one channel must be programmed|";
inline constexpr const char* no_reference_message =
    "INVALID frequency|Common Reference Frequency cannot be found|";

}  // namespace transfer
