// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo at the menu bar.
#include "shell/undo_keys.h"

#include "app/change_step.h"
#include "shell/menu_table.h"
#include "ui/key_code.h"

namespace shell {

// Ctrl-Z undoes and Ctrl-Y redoes; any other key gives no note and is left to the caller.
std::optional<std::string> undo_or_redo(app::App& app, std::string_view key) {
  const bool undo = key == ui::keys::ctrl_z;
  if (!undo && key != ui::keys::ctrl_y) return std::nullopt;
  const std::optional<std::string> step = undo ? app::undo_step(app) : app::redo_step(app);
  if (!step) {
    app.ui.beep();
    return undo ? "Nothing to undo" : "Nothing to redo";
  }
  // This runs only after a step was undone or redone, because the restored data may be on the
  // other band.
  set_band_marks(app);
  return undo ? "Undone: " + *step + " (Ctrl-Y redoes)" : "Redone: " + *step;
}

}  // namespace shell
