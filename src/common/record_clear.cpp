// SPDX-License-Identifier: GPL-3.0-or-later
// Group and channel erase with the emergency designation rule.
#include "common/record_clear.h"

namespace common {

void clear_group_records(model::ProgrammingData& data, int group) {
  // The emergency designation is dropped before the records are cleared, so it never names a
  // record that has been blanked.
  if (data.emergency_group == group) {
    data.emergency_group = 0;
    data.emergency_record = 0;
  }
  const int first = model::record_index(data, group, 1);
  const int count = data.channels_per_group.at(static_cast<std::size_t>(group));
  // The group's records are consecutive, starting at its channel 1. A group with a count of 0
  // clears nothing.
  for (int k = 0; k < count; ++k) model::clear_record(data.record(first + k));
}

void clear_channel_record(model::ProgrammingData& data, int group, int record) {
  // The designation is dropped only when both the group and the record match. Clearing another
  // channel of the emergency group leaves it in place.
  if (data.emergency_group == group && data.emergency_record == record) {
    data.emergency_group = 0;
    data.emergency_record = 0;
  }
  model::clear_record(data.record(record));
}

}  // namespace common
