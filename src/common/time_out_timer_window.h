// SPDX-License-Identifier: GPL-3.0-or-later
// TIME OUT TIMER: the transmit time-out time and the inhibit time that follows it, written
// straight into the common data on OK.
#pragma once

#include "app/app.h"

namespace common {

void edit_time_out_timer(app::App& app);

}  // namespace common
