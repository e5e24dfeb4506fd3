// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the channel records when the group layout changes.
#include "channel/group_layout.h"

#include <algorithm>

#include "model/number_text.h"

namespace channel {

namespace {

void clear_records_above(model::ProgrammingData& data, int total) {
  for (int r = total + 1; r <= model::max_records; ++r) model::clear_record(data.record(r));
}

void drop_emergency_designation(model::ProgrammingData& data) {
  data.emergency_group = 0;
  data.emergency_record = 0;
}

}  // namespace

std::vector<std::string> group_list_items(const model::ProgrammingData& data) {
  std::vector<std::string> items;
  for (int g = 1; g <= data.group_count; ++g) items.push_back("GROUP" + model::number_text(g));
  return items;
}

bool apply_group_count(model::ProgrammingData& data, int new_group_count) {
  if (new_group_count < 1 || new_group_count > model::max_groups) return false;
  // Groups that come back bring the counts they kept (12 in a new data set), which may take
  // the total over the 200 records there are.
  model::ProgrammingData counted = data;
  counted.group_count = static_cast<std::int16_t>(new_group_count);
  if (model::total_channels(counted) > model::max_records) return false;
  data.group_count = static_cast<std::int16_t>(new_group_count);
  if (new_group_count < model::max_groups) {
    for (int g = new_group_count + 1; g <= model::max_groups; ++g)
      data.channels_per_group[static_cast<std::size_t>(g)] = 0;
    const int total = model::total_channels(data);
    clear_records_above(data, total);
    if (data.emergency_record > total || data.emergency_group > new_group_count)
      drop_emergency_designation(data);
  }
  return true;
}

bool apply_channel_counts(model::ProgrammingData& data, std::span<const int> new_counts) {
  const int n = data.group_count;
  if (static_cast<int>(new_counts.size()) < n) return false;
  int new_total = 0;
  for (int g = 1; g <= n; ++g) {
    if (new_counts[static_cast<std::size_t>(g - 1)] < 0) return false;
    new_total += new_counts[static_cast<std::size_t>(g - 1)];
  }
  if (new_total > model::max_records) return false;

  const model::ProgrammingData old = data;
  int new_emergency_group = 0;
  int new_emergency_record = 0;
  int s = 1;  // next record of the old layout
  int d = 1;  // next record of the new layout
  for (int g = 1; g <= n; ++g) {
    const int o = old.channels_per_group[static_cast<std::size_t>(g)];
    const int c = new_counts[static_cast<std::size_t>(g - 1)];
    data.channels_per_group[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(c);
    for (int k = 1; k <= std::max(o, c); ++k) {
      const int from = s + k - 1;
      const int to = d + k - 1;
      if (k <= std::min(o, c)) {
        // A layout read from a damaged file may claim records past the last slot.
        data.record(to) = from <= model::max_records ? old.record(from) : model::ChannelRecord{};
        if (from == old.emergency_record) {
          new_emergency_group = g;
          new_emergency_record = to;
        }
      } else if (k <= c) {
        model::clear_record(data.record(to));
      }
    }
    s += o;
    d += c;
  }
  clear_records_above(data, new_total);
  data.emergency_group = static_cast<std::int16_t>(new_emergency_group);
  data.emergency_record = static_cast<std::int16_t>(new_emergency_record);
  return true;
}

}  // namespace channel
