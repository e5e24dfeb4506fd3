// The group commands: the GROUP list, the "Number of groups [1..9]" window and the
// "Number of channels in groups" window.
#pragma once

#include "shell/app.h"

namespace channel {

// Shows the GROUP list. On a choice makes the group's first channel current (current_group,
// current_channel = 1, current_record) and returns the group; 0 when cancelled. A group may
// have 0 channels (lowered then raised group count): the caller looks at its count.
int choose_group(shell::App& app);

// Grp/Ch > Number Of Groups.
void edit_group_count(shell::App& app);

// Grp/Ch > Number Of Channels.
void edit_channel_counts(shell::App& app);

}  // namespace channel
