// SPDX-License-Identifier: GPL-3.0-or-later
// Erasing channel records: one group or one channel, dropping the emergency designation
// when the channel it names goes with them. Clearing everything is app::clear_all_channels.
#pragma once

#include "model/programming_data.h"

namespace common {

// Clears every record of `group`; the group's channel count stays.
void clear_group_records(model::ProgrammingData& data, int group);
// Clears record `record` of group `group`.
void clear_channel_record(model::ProgrammingData& data, int group, int record);

}  // namespace common
