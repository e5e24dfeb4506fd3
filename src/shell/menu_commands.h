// SPDX-License-Identifier: GPL-3.0-or-later
// What each menu choice runs: one table from (menu, item) to a command of the program.
#pragma once

#include "app/app.h"

namespace shell {

// Runs the command of a menu choice; a choice without a command does nothing.
void run_menu_command(app::App& app, int menu, int item);

}  // namespace shell
