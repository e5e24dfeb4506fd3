// SPDX-License-Identifier: GPL-3.0-or-later
// The check pass of the channel editor before a write-back (OK, Goto, Previous, Next): the
// messages of the first failing test and the focus on the field to correct, or the reset of
// a channel whose RX frequency was emptied.
#pragma once

#include "channel/channel_editor_state.h"

namespace channel {

enum class ChannelValidation {
  passed,         // the channel may be written back
  problem_shown,  // a check failed: the window stays on the channel, focus on the field
};

ChannelValidation validate_channel(ChannelEditor& ed);

}  // namespace channel
