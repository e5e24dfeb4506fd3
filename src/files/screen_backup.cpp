// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the data on screen before it is replaced.
#include "files/screen_backup.h"

#include "files/backups.h"
#include "files/file_messages.h"
#include "platform/files.h"

namespace files {

namespace {

// Unchanged new data, or unchanged data whose file still holds the bytes it was taken from:
// what a load or a read replaces can be had again.
bool exists_elsewhere(const app::App& app) {
  if (app::data_changed(app)) return false;
  if (app.state.data_source == app::new_data_source) return true;
  const app::SourceFile& source = app.state.source_file;
  if (source.path.empty()) return false;
  const platform::Result<std::string> held = platform::read_file_contents(source.path);
  return held && held.value() == source.bytes;
}

}  // namespace

ScreenBackup keep_data_on_screen(app::App& app, std::string_view replacement) {
  ScreenBackup kept;
  if (exists_elsewhere(app)) return kept;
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
