// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a channel plan made into a channel: every value read from its column and
// checked with the channel editor's own rules. A value that breaks a rule is named and left
// out (the channel keeps the cleared value instead, as if never given), so that the rules
// after it are checked against what would be stored. What a published plan says in other
// words than the radio is taken as the radio can hold it: a name becomes the 3-character tag,
// a power in watts the low or high level, Duplex "off" a channel that only receives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exchange/plan_problem.h"
#include "exchange/plan_rows.h"
#include "model/programming_data.h"
#include "platform/failure.h"

namespace exchange {

// What the editor's checks depend on besides the channel.
struct ChannelRules {
  int band = model::band_uhf;
  model::CommonData common;
};

struct PlanChannel {
  int line = 0;
  model::ChannelRecord record;
  bool emergency = false;       // the row asks to be the emergency channel (Emergency YES)
  std::string name;             // the Name cell as written
  std::string power;            // the Power cell as written
  std::optional<double> watts;  // the power, when written in watts
};

// The row's RX frequency in 100 Hz steps: nullopt when the row has none (an empty cell or
// 0), which makes it no channel; a text that is no frequency is a problem of the row.
using RowFrequency = platform::Result<std::optional<long long>, PlanProblem>;
RowFrequency row_frequency(const PlanRows& rows, int row);

// "UHF band (402-512 MHz)"
std::string band_text(int band);

// The channel of a row whose RX frequency is `rx` (its row_frequency); nullopt when the row
// cannot be a channel (its RX frequency breaks a rule, or its mode is not FM).
// `emergency_taken` is the line of an earlier emergency channel, 0 when there is none.
std::optional<PlanChannel> read_plan_channel(const PlanRows& rows, int row, long long rx,
                                             const ChannelRules& rules, int emergency_taken,
                                             std::vector<PlanProblem>& problems);

}  // namespace exchange
