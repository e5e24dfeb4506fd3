// SPDX-License-Identifier: GPL-3.0-or-later
// Copying channel records: Data > Copy (F10) copies a group onto a group; the channel
// editor's "End: Copy" copies a channel of the current group, possibly the one on screen with
// its edits not yet stored, onto another channel of the group.
#pragma once

#include "app/app.h"
#include "channel/channel_checks.h"

namespace common {

enum CopyMode : int { copy_groups = 1, copy_channels = 2 };
// What the channel editor has to do after a channel copy.
enum CopyResult : int {
  copy_nothing = 0,
  copy_reload = 1,   // the channel on screen was overwritten: display it again
  copy_refocus = 2,  // the values on screen failed a check: the editor's focus was set
};

// `screen` holds the channel editor's values of the channel on screen (mode 2 only).
int copy_data(app::App& app, int mode, const channel::ChannelWorkingCopy* screen = nullptr);

// Data > Copy (F10): a group onto another group.
void copy_command(app::App& app);

}  // namespace common
