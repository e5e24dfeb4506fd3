// SPDX-License-Identifier: GPL-3.0-or-later
// Record arithmetic and clearing of the programming data.
#include "model/programming_data.h"

#include <algorithm>

namespace model {

// Groups outside 1..max_groups are skipped rather than read, so first = 0, last = 12 sums groups
// 1..9; slot 0 of channels_per_group is never added.
int channels_in_groups(const ProgrammingData& data, int first, int last) {
  if (last < first || last <= 0) return 0;
  int sum = 0;
  for (int g = std::max(first, 1); g <= std::min(last, max_groups); ++g)
    sum += data.channels_per_group[static_cast<std::size_t>(g)];
  return sum;
}

// The records of all earlier groups come first: with 12 channels per group, group 3 channel 5 is
// 24 + 5 = 29, and group 1 gives the channel itself.
int record_index(const ProgrammingData& data, int group, int channel) {
  return channels_in_groups(data, 1, group - 1) + channel;
}

int total_channels(const ProgrammingData& data) {
  return channels_in_groups(data, 1, data.group_count);
}

void clear_record(ChannelRecord& record) {
  record = ChannelRecord{};
}

void clear_channel_records(ProgrammingData& data) {
  const ChannelRecord cleared{};
  // Starting at begin() + 1 leaves the unused slot 0 as it is.
  std::fill(data.channels.begin() + 1, data.channels.end(), cleared);
  // The emergency designation pointed at a record that is now empty, so it is dropped too.
  data.emergency_group = 0;
  data.emergency_record = 0;
}

}  // namespace model
