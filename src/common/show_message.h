// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the shared message that help_context selects (set it right before the call).
#pragma once

#include "app/app.h"

namespace common {

// Returns the number of the button chosen (alert_box's result; 0 for Esc without a
// "Cancel" button). Shows nothing and returns 0 for a help_context without a message.
int show_message(app::App& app);

}  // namespace common
