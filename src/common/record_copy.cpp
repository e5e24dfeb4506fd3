// SPDX-License-Identifier: GPL-3.0-or-later
// Record, group and screen-channel copies with the EMERGENCY rule.
#include "common/record_copy.h"

#include <algorithm>

namespace common {

// The source is taken by value, so the EMERGENCY change below touches only the copy, and a call
// whose destination is the source itself still works.
void copy_record(model::ChannelRecord source, model::ChannelRecord& destination) {
  // Setting 3 is turned into 1, and the emergency code is blanked, so a copy never carries the
  // emergency channel's setting or its code.
  if (source.ani_emergency == 3) {
    source.ani_emergency = 1;
    source.emergency_code = "";
  }
  destination = source;
}

void copy_group(model::ProgrammingData& data, int from, int to) {
  // The number of channels copied is the smaller count: copying a 20-channel group onto a
  // 12-channel group copies channels 1 to 12.
  const int count = std::min(data.channels_per_group.at(static_cast<std::size_t>(from)),
                             data.channels_per_group.at(static_cast<std::size_t>(to)));
  const int from_first = model::record_index(data, from, 1);
  const int to_first = model::record_index(data, to, 1);
  for (int k = 0; k < count; ++k)
    copy_record(data.record(from_first + k), data.record(to_first + k));
}

void store_screen_channel(model::ProgrammingData& data, int group, int destination,
                          const model::ChannelRecord& screen) {
  // The destination's designation is checked before the copy; copy_record itself never changes
  // emergency_group or emergency_record.
  if (data.emergency_group == group && data.emergency_record == destination) {
    data.emergency_group = 0;
    data.emergency_record = 0;
  }
  copy_record(screen, data.record(destination));
}

}  // namespace common
