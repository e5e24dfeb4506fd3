// SPDX-License-Identifier: GPL-3.0-or-later
// COMMON DATA (Data > Common Data, F9): the radio-wide switches and times, edited on a
// working copy that OK stores; BATTERY SAVE, TIME OUT TIMER and DTMF open from its EDIT marks.
#pragma once

#include "app/app.h"

namespace common {

void edit_common_data(app::App& app);

}  // namespace common
