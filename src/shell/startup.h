// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program: data defaults, the display mode from "DISPLAY.CFG" (monochrome
// whatever it says when NO_COLOR is set), the screen with its menu bar, and the start-up box
// that offers the other display mode.
#pragma once

#include "app/app.h"

namespace shell {

// Everything before the main loop.
void start_up(app::App& app);
// Sets the display, builds the menu bar and clears the screen to white on blue (colour) or on
// black (monochrome) with the bar on top.
void build_screen(app::App& app, app::Display display);
// The start-up box; its second button switches the display mode and stores it.
void show_startup_box(app::App& app);
// After the start-up box: tells of the rescue file a run ended by a signal left with unsaved
// work, in this folder or in $HOME, until something is saved here since or the rescue in
// $HOME is loaded (platform::rescue_to_report).
void show_rescue_note(app::App& app);

}  // namespace shell
