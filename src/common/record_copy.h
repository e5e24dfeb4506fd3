// SPDX-License-Identifier: GPL-3.0-or-later
// Copying channel records: one record, a whole group onto another group, or the channel on
// the editor's screen onto a record; each copy applies the EMERGENCY rule.
#pragma once

#include "model/programming_data.h"

namespace common {

// Copies every field of `source` onto `destination`, except that an EMERGENCY source gives
// an OFF destination with a blank emergency code: only the emergency channel may send it.
// The emergency designation is left as it is. `source` may be `destination` itself.
void copy_record(model::ChannelRecord source, model::ChannelRecord& destination);

// Copies channel k of group `from` onto channel k of group `to` for k up to the smaller of
// the two channel counts; the rest of the larger group keeps its data.
void copy_group(model::ProgrammingData& data, int from, int to);

// Stores the channel on the editor's screen (already read into a record) into record
// `destination` of group `group`: a destination that was the emergency channel loses the
// designation, then the record copy rules apply.
void store_screen_channel(model::ProgrammingData& data, int group, int destination,
                          const model::ChannelRecord& screen);

}  // namespace common
