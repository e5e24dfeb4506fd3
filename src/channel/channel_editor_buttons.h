// SPDX-License-Identifier: GPL-3.0-or-later
// The eight buttons of the CHANNEL DATA window: OK, Cancel, Help, Clear, Goto, Previous,
// Next and Copy, performed for a click, Enter on the default button and the shortcut keys.
#pragma once

#include "channel/channel_editor_state.h"

namespace channel {

void perform_button(ChannelEditor& ed, int button);

}  // namespace channel
