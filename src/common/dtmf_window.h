// SPDX-License-Identifier: GPL-3.0-or-later
// DTMF: how the radio dials (Auto PTT, first delay, tone on/off times), when it sends its
// ANI, and the ANI code itself; written straight into the common data on OK.
#pragma once

#include "app/app.h"

namespace common {

void edit_dtmf(app::App& app);

}  // namespace common
