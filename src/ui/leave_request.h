// SPDX-License-Identifier: GPL-3.0-or-later
// The user's wish to leave a terminal too small to show the program (Ctrl-X on its size
// message), thrown out of the wait for the user that met it, for the shell to end the run.
#pragma once

namespace ui {

struct LeaveRequested {};

}  // namespace ui
