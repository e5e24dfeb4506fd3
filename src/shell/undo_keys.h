// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-Z and Ctrl-Y at the menu bar: a step of the data undone or redone, and the note that
// tells the user which.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"

namespace shell {

// Undoes a step for Ctrl-Z and redoes one for Ctrl-Y, with the band marks after the data put
// back: the note to show ("Undone: Clear channels (Ctrl-Y redoes)", "Nothing to redo"). None
// for any other key.
std::optional<std::string> undo_or_redo(app::App& app, std::string_view key);

}  // namespace shell
