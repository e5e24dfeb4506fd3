// The group layout commands: the "Number of groups [1..9]" window and the "Number of
// channels in groups" window.
#pragma once

#include "shell/app.h"

namespace channel {

// Grp/Ch > Number Of Groups.
void edit_group_count(shell::App& app);

// Grp/Ch > Number Of Channels.
void edit_channel_counts(shell::App& app);

}  // namespace channel
