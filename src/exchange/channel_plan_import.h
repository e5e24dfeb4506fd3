// SPDX-License-Identifier: GPL-3.0-or-later
// A channel plan in CHIRP's generic CSV (or the program's own export) made into a data set:
// the channels and the group layout from the rows, everything else from a base data set
// (the radio-wide common data, the model, the band unless given, the channel counts of
// unused groups). Every value is checked with the channel editor's rules. The file is read
// as UTF-8 (a byte that is not is read as Latin-1).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "exchange/plan_layout.h"
#include "exchange/plan_problem.h"
#include "model/programming_data.h"

namespace exchange {

struct PlanImport {
  // The data set with every value that breaks a rule left out; empty when the plan cannot be
  // used at all (not CSV, no Frequency column, frequencies of both bands, more than 200
  // channels in its groups).
  std::optional<model::ProgrammingData> data;
  // The values and rows left out of the data set, or, without one, also why there is none
  // (the problem with line 0).
  std::vector<PlanProblem> problems;
  int band = model::band_uhf;
  bool band_guessed = false;  // from the frequencies, as no band was given
  int channels = 0;           // channels the data set holds
  // The rows that became channels, in row order, with where they went and what they said.
  std::vector<PlacedChannel> placed;
};

// `band` empty: the band all frequencies lie in (UHF when none lies in either).
PlanImport import_channel_plan(std::string_view csv, const model::ProgrammingData& base,
                               std::optional<int> band);

}  // namespace exchange
