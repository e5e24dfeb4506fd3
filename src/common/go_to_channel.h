// SPDX-License-Identifier: GPL-3.0-or-later
// "Home: Goto Ch." of the channel editor: asks for a channel number of the current group and
// makes it the current channel.
#pragma once

#include "app/app.h"

namespace common {

// 1 when current_channel (and current_record with it) changed, 0 when cancelled.
int go_to_channel(app::App& app);

}  // namespace common
