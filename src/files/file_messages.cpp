// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of the file commands.
#include "files/file_messages.h"

#include <algorithm>

namespace files {

std::string file_error_text(const platform::Failure& failure, std::string_view action,
                            std::string_view file_name) {
  // "Cannot save RO.DAT: the file is read-only." fits on one line.
  const char* separator = failure.kind == platform::FailureKind::read_only ? ": " : ":|";
  return "Cannot " + std::string(action) + " " + std::string(file_name) + separator +
         platform::file_error_message(failure);
}

int show_fitted_message(app::App& app, std::string_view text, std::string_view button,
                        std::string_view second_button) {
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
  return app.ui.alert_box(
      ui::AlertStyle::centred, text,
      ui::Rect{.top = 6, .left = col1, .bottom = 8 + lines, .right = col1 + width - 1}, button,
      second_button);
}

void show_file_error(app::App& app, const platform::Result<void>& done, std::string_view action,
                     std::string_view file_name) {
  if (!done) show_file_error(app, done.failure(), action, file_name);
}

void show_file_error(app::App& app, const platform::Failure& failure, std::string_view action,
                     std::string_view file_name) {
  switch (failure.kind) {
    case platform::FailureKind::disk_full:
      app.ui.alert_box(ui::AlertStyle::centred, platform::file_error_message(failure),
                       ui::Rect{.top = 6, .left = 35, .bottom = 9, .right = 59}, "Cancel");
      return;
    case platform::FailureKind::write_protected:
      app.ui.alert_box(ui::AlertStyle::centred, platform::file_error_message(failure),
                       ui::Rect{.top = 6, .left = 35, .bottom = 9, .right = 62}, "Cancel");
      return;
    case platform::FailureKind::not_ready:
      app.ui.alert_box(ui::AlertStyle::centred, platform::file_error_message(failure),
                       ui::Rect{.top = 6, .left = 35, .bottom = 9, .right = 55}, "Cancel");
      return;
    default:
      show_fitted_message(app, file_error_text(failure, action, file_name), "Cancel");
      return;
  }
}

}  // namespace files
