// The check pass of the channel editor before a write-back (OK, Goto, Previous, Next): the
// messages of the first failing test and the focus on the field to correct, or the reset of
// a channel whose RX frequency was emptied.
#pragma once

#include "channel/channel_editor_state.h"

namespace channel {

// Returns true when an error was found (the window stays on the channel, focus on the
// field); false when the channel may be written back.
bool validate_channel(ChannelEditor& ed);

}  // namespace channel
