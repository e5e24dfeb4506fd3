// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the data on screen before it is replaced.
#include "files/screen_backup.h"

#include "files/backups.h"
#include "files/file_messages.h"

namespace files {

namespace {

bool is_unchanged_new_data(const app::App& app) {
  return app.state.data_source == app::new_data_source && !app::data_changed(app);
}

}  // namespace

ScreenBackup keep_data_on_screen(app::App& app, std::string_view replacement) {
  ScreenBackup kept;
  if (is_unchanged_new_data(app)) return kept;
  const Backup backup = keep_screen_data(app.clock->local_time(), app.data);
  if (backup) {
    kept.note = "The data on screen before was kept in|" + backup.value() + ".DAT.|";
    return kept;
  }
  const std::string text = "The data on screen could not be kept in " + std::string(backup_folder) +
                           "/:|" + file_failure_box_text(backup.failure()) + "Replace it with " +
                           std::string(replacement) + " all the same ?|";
  kept.go_on = show_fitted_message(app, text, "Replace", "Cancel") == 1;
  return kept;
}

}  // namespace files
