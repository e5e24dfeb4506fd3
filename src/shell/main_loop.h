// SPDX-License-Identifier: GPL-3.0-or-later
// The main command loop: waits at the menu bar, runs the command of each choice, and asks
// before the program ends.
#pragma once

#include <string>

#include "app/app.h"

namespace shell {

// Runs until the user confirms the exit question, naming the data's source on the bottom row
// while it waits; the screen is then cleared to white on black.
void main_loop(app::App& app);
// The exit question, with a second line when the data has unsaved changes; true on OK.
bool confirm_exit(app::App& app);
// How a run ended: its exit status, and what to tell on standard error once the terminal is
// given back ("" for nothing).
struct RunEnd {
  int status = 0;
  std::string message;
};
// The whole program: start-up, then the main loop. Ctrl-X on the size message of a terminal
// too small for the program leaves at once, the unsaved changes first written to the rescue
// file, which the end then names.
RunEnd run_program(app::App& app);

}  // namespace shell
