// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one of the shared messages in its box.
#pragma once

#include "app/app.h"
#include "common/shared_messages.h"

namespace common {

// Returns the number of the button chosen (alert_box's result; 0 for Esc without a
// "Cancel" button).
int show_message(app::App& app, Message message);

}  // namespace common
