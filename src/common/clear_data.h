// SPDX-License-Identifier: GPL-3.0-or-later
// Erasing channel records: everything, one group chosen from the GROUP list, or the channel
// shown in the channel editor; and the Data > Clear command that offers the first two.
#pragma once

#include "app/app.h"

namespace common {

// What clear_data erases; each asks for a confirmation first.
enum class ClearMode {
  all_groups,  // every group
  one_group,   // a group chosen from the GROUP list
  channel,     // the current channel
};

// True when records were erased, false when the user cancelled.
bool clear_data(app::App& app, ClearMode mode);

// Data > Clear (F3): "All Group", "One Group" or "Cancel".
void clear_command(app::App& app);

}  // namespace common
