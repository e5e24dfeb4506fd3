// SPDX-License-Identifier: GPL-3.0-or-later
// The CHANNEL DATA window: edits the channels of the current group one at a time, starting
// with current_channel, and writes each back when the user confirms or moves on.
#pragma once

#include "app/app.h"

namespace channel {

// Opens on current_group / current_channel / current_record (set consistently by the
// caller). A group without channels is refused with a message.
void edit_channel_data(app::App& app);

// Tells the user that `group` has no channels and how to give it some.
void tell_group_has_no_channels(app::App& app, int group);

}  // namespace channel
