// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the data on screen before it is replaced.
#include "files/screen_backup.h"

#include <algorithm>

#include "files/backups.h"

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
  std::string reason = platform::file_error_message(backup.failure());
  const std::string text = "The data on screen could not be kept in " + std::string(backup_folder) +
                           "/:|" + reason + "Replace it with " + std::string(replacement) +
                           " all the same ?|";
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '|'));
  std::size_t longest = 0;
  for (std::size_t start = 0, bar; (bar = text.find('|', start)) != std::string::npos;
       start = bar + 1)
    longest = std::max(longest, bar - start);
  const int width = std::clamp(static_cast<int>(longest) + 6, 24, 78);
  const int col1 = 41 - width / 2;
  kept.go_on =
      app.ui.alert_box(4, text, 6, col1, 8 + lines, col1 + width - 1, "Replace", "Cancel") == 1;
  return kept;
}

}  // namespace files
