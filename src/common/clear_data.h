// Erasing channel records: everything, one group chosen from the GROUP list, or the channel
// shown in the channel editor; and the Data > Clear command that offers the first two.
#pragma once

#include "app/app.h"

namespace common {

enum ClearMode : int {
  clear_all = 1,           // all groups, after a confirmation
  clear_one_group = 2,     // a group chosen from the GROUP list, after a confirmation
  clear_channel = 3,       // the current channel, after a confirmation
  clear_all_silently = 4,  // all groups without asking
};

// 1 when records were erased, 0 when the user cancelled.
int clear_data(app::App& app, int mode);

// Data > Clear (F3): "All Group", "One Group" or "Cancel".
void clear_command(app::App& app);

}  // namespace common
