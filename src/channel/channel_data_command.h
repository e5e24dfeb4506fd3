// SPDX-License-Identifier: GPL-3.0-or-later
// Data > Channel Data (F8): the GROUP list, then the channel editor on the chosen group,
// then the list again, until the list is cancelled.
#pragma once

#include "app/app.h"

namespace channel {

void channel_data_command(app::App& app);

}  // namespace channel
