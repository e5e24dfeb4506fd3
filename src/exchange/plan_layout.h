// SPDX-License-Identifier: GPL-3.0-or-later
// Where the channels of a channel plan go: the group and channel each row names, or else
// consecutive groups filled in row order; then how many channels each group has. The
// program's own export names the whole layout in its Layout column ("12/30/5": the channel
// counts of groups 1, 2 and 3), so that empty channels need no rows of their own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/plan_channel.h"
#include "exchange/plan_problem.h"
#include "exchange/plan_rows.h"
#include "model/programming_data.h"
#include "platform/failure.h"

namespace exchange {

struct PlacedChannel {
  PlanChannel channel;
  int group = 1;
  int number = 0;  // channel number in the group; 0 until placed
};

struct PlanLayout {
  int group_count = 1;
  std::array<int, model::max_groups + 1> channels_per_group{};  // [1..9]
  std::vector<PlacedChannel> channels;                          // all placed
};

// "12/30/5": the channel counts of the data set's groups.
std::string layout_text(const model::ProgrammingData& data);

// The layout the plan's Layout column names, without channels; nullopt when the plan has no
// such column or leaves it empty. A text that is no layout, or rows that name different
// ones, are a problem of the plan.
platform::Result<std::optional<PlanLayout>, PlanProblem> given_layout(const PlanRows& rows);

// The group and channel a row names in the Group and Channel columns; problems of the row
// go to `problems`. A row without a group, in a plan whose rows name groups, is one too.
struct NamedPlace {
  bool valid = false;
  int group = 0;
  int number = 0;  // 0 when the row names no channel
};
// `highest_channel`: the highest channel number a row may name.
NamedPlace named_place(const PlanRows& rows, int row, bool has_frequency, int highest_channel,
                       std::vector<PlanProblem>& problems);

// Places channels whose rows name their group. With a `given` layout the groups have its
// counts, and a row that names a place outside them is left out; otherwise a group is as
// long as the highest channel its rows name (`empty_places`: the places rows without a
// frequency name, which still set the size of their groups), so that an older export comes
// back as it was, and a group no row names gets the 12 channels groups start with. Empty
// when the groups would hold more than 200 channels; that problem is then the last of
// `problems`.
std::optional<PlanLayout> named_layout(std::vector<PlacedChannel> channels,
                                       const std::vector<NamedPlace>& empty_places,
                                       const std::optional<PlanLayout>& given,
                                       std::vector<PlanProblem>& problems);

// Places channels in row order: into the `given` layout's channels, or else into
// consecutive groups of 99 channels, the last one holding the rest; rows past the last
// channel are left out.
PlanLayout filled_layout(std::vector<PlacedChannel> channels,
                         const std::optional<PlanLayout>& given,
                         std::vector<PlanProblem>& problems);

}  // namespace exchange
