// SPDX-License-Identifier: GPL-3.0-or-later
// The main command loop: waits at the menu bar, runs the command of each choice, and asks
// before the program ends.
#pragma once

#include "app/app.h"

namespace shell {

// Runs until the user confirms the exit question, naming the data's source on the bottom row
// while it waits; the screen is then cleared to white on black.
void main_loop(app::App& app);
// The exit question, with a second line when the data has unsaved changes; true on OK.
bool confirm_exit(app::App& app);
// The whole program: start-up, then the main loop.
void run_program(app::App& app);

}  // namespace shell
