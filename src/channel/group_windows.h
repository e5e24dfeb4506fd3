// SPDX-License-Identifier: GPL-3.0-or-later
// The group layout commands: the "Number of groups [1..9]" window and the "Number of
// channels in groups" window.
#pragma once

#include "app/app.h"

namespace channel {

// Grp/Ch > Number Of Groups.
void edit_group_count(app::App& app);

// Grp/Ch > Number Of Channels.
void edit_channel_counts(app::App& app);

}  // namespace channel
