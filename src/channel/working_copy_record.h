// SPDX-License-Identifier: GPL-3.0-or-later
// The channel record that a working copy of the channel editor stands for: the typed texts
// read as numbers and blank-padded texts, the choice codes as they are.
#pragma once

#include "channel/channel_checks.h"
#include "model/programming_data.h"

namespace channel {

model::ChannelRecord working_copy_record(const ChannelWorkingCopy& copy);

}  // namespace channel
