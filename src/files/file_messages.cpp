// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of the file commands.
#include "files/file_messages.h"

#include <algorithm>

namespace files {

std::string file_error_text(const platform::FileError& error, std::string_view action,
                            std::string_view file_name) {
  // "Cannot save RO.DAT: the file is read-only." fits on one line.
  const char* separator = error.kind == platform::FileError::Kind::read_only ? ": " : ":|";
  return "Cannot " + std::string(action) + " " + std::string(file_name) + separator +
         platform::file_error_message(error);
}

void show_fitted_message(app::App& app, std::string_view text, std::string_view button) {
  int lines = 0;
  std::size_t longest = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) bar = text.size();
    longest = std::max(longest, bar - start);
    ++lines;
    start = bar + 1;
  }
  const int width = std::clamp(static_cast<int>(longest) + 6, 24, 78);
  const int col1 = 41 - width / 2;
  app.ui.alert_box(4, text, 6, col1, 8 + lines, col1 + width - 1, button);
}

void show_file_error(app::App& app, const platform::FileError& error, std::string_view action,
                     std::string_view file_name) {
  switch (error.kind) {
    case platform::FileError::Kind::none:
      return;
    case platform::FileError::Kind::disk_full:
      app.ui.alert_box(4, platform::file_error_message(error), 6, 35, 9, 59, "Cancel");
      return;
    case platform::FileError::Kind::write_protected:
      app.ui.alert_box(4, platform::file_error_message(error), 6, 35, 9, 62, "Cancel");
      return;
    case platform::FileError::Kind::not_ready:
      app.ui.alert_box(4, platform::file_error_message(error), 6, 35, 9, 55, "Cancel");
      return;
    case platform::FileError::Kind::read_only:
    case platform::FileError::Kind::folder_closed:
    case platform::FileError::Kind::other:
      show_fitted_message(app, file_error_text(error, action, file_name), "Cancel");
      return;
  }
}

}  // namespace files
