// SPDX-License-Identifier: GPL-3.0-or-later
// The GROUP list from which the user picks the group to edit or to clear.
#pragma once

#include "app/app.h"

namespace common {

// Shows the GROUP list. On a choice makes the group's first channel current (current_group,
// current_channel = 1, current_record) and returns the group; 0 when cancelled. A group may
// have 0 channels (lowered then raised group count): the caller looks at its count.
int choose_group(app::App& app);

}  // namespace common
