// SPDX-License-Identifier: GPL-3.0-or-later
// The group layout changes: a new number of groups, and new channel counts per group with
// the records moved so that every group keeps its channels.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/programming_data.h"

namespace channel {

// The lowest and highest channel count a group can be given in the channel count window.
constexpr int min_channels_per_group = 12;
constexpr int max_channels_per_group = 99;

// The GROUP list: "GROUP 1" to "GROUP n" for the data's group_count.
std::vector<std::string> group_list_items(const model::ProgrammingData& data);

// Sets group_count (1..9; other values, and a count whose groups would hold more than 200
// channels together, are refused: false, nothing changed). Below 9 the
// removed groups get 0 channels and the records above the new total are cleared; the
// emergency designation is dropped when its record was cleared.
bool apply_group_count(model::ProgrammingData& data, int new_group_count);

// Gives groups 1..group_count the new counts (new_counts[g - 1] for group g) and moves the
// records: each group keeps its first min(old, new) channels in order, a shortened group
// loses its last ones, a lengthened group gets empty channels at its end, and every record
// above the new total is cleared. The emergency designation follows its channel, or is
// dropped when its channel was cut off. A total above 200 is refused (false, nothing
// changed).
bool apply_channel_counts(model::ProgrammingData& data, std::span<const int> new_counts);

}  // namespace channel
