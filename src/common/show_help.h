// SPDX-License-Identifier: GPL-3.0-or-later
// The help command: the page of the current help context in a box with one "OK" button.
#pragma once

#include "app/app.h"

namespace common {

// Shows the page of app.state.help_context (1..7) and returns when it is closed with OK,
// Enter, Space or Esc; any other context shows nothing.
void show_help(app::App& app);

}  // namespace common
