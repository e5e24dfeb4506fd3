// SPDX-License-Identifier: GPL-3.0-or-later
// The help command: the page of a help context in a box with one "OK" button.
#pragma once

#include "app/app.h"
#include "common/help_pages.h"

namespace common {

// Shows the page of `context` and returns when it is closed with OK, Enter, Space or Esc.
// Other keys stay inside: a shortcut key (F4, Ctrl-X) or a menu chosen meanwhile is dropped.
void show_help(app::App& app, HelpContext context);

}  // namespace common
