// SPDX-License-Identifier: GPL-3.0-or-later
// BATTERY SAVE: the ON, OFF and RESUME times of the receiver's battery saver, written
// straight into the common data on OK.
#pragma once

#include "app/app.h"

namespace common {

void edit_battery_save(app::App& app);

}  // namespace common
