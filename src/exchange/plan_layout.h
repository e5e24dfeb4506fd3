// SPDX-License-Identifier: GPL-3.0-or-later
// Where the channels of a channel plan go: the group and channel each row names, or else
// consecutive groups of at most 99 channels filled in row order; then how many channels
// each group has.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "exchange/plan_channel.h"
#include "exchange/plan_problem.h"
#include "exchange/plan_rows.h"
#include "model/programming_data.h"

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

// The group and channel a row names in the Group and Channel columns; problems of the row
// go to `problems`. A row without a group, in a plan whose rows name groups, is one too.
struct NamedPlace {
  bool valid = false;
  int group = 0;
  int number = 0;  // 0 when the row names no channel
};
NamedPlace named_place(const PlanRows& rows, int row, bool has_frequency,
                       std::vector<PlanProblem>& problems);

// Places channels whose rows name their group (`empty_places`: the places rows without a
// frequency name, which still set the size of their groups). A group is as long as the
// highest channel its rows name, so that an exported layout comes back as it was. Empty
// when the groups would hold more than 200 channels; that problem is then the last of
// `problems`.
std::optional<PlanLayout> named_layout(std::vector<PlacedChannel> channels,
                                       const std::vector<NamedPlace>& empty_places,
                                       std::vector<PlanProblem>& problems);

// Places channels in row order into consecutive groups of 99 channels, the last one holding
// the rest; rows past the 200th are left out.
PlanLayout filled_layout(std::vector<PlacedChannel> channels, std::vector<PlanProblem>& problems);

}  // namespace exchange
