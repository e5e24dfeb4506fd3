// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a data file from the list box.
#include "files/choose_data_file.h"

#include "files/file_messages.h"
#include "platform/files.h"

namespace files {

namespace {
// At most this many .dat names are asked of the platform for the list box.
constexpr std::size_t max_listed_files = 120;
}

void choose_data_file(app::App& app) {
  const platform::Result<std::vector<std::string>> list =
      platform::list_files_with_extension(".dat", max_listed_files);
  if (!list) {
    // A listing that fails empties the name, as a cancel does, and the reason is shown.
    app.state.file_name = "";
    show_fitted_message(
        app, file_error_text(list.failure(), "list the data files in", "this folder"), "Cancel");
    return;
  }
  const std::vector<std::string>& names = list.value();
  if (names.empty()) {
    app.state.file_name = no_file;
    return;
  }
  const int count = static_cast<int>(names.size());
  // The answer is treated as a 1-based position in names; any other answer, a cancel among them,
  // leaves the name empty below.
  const int chosen = app.ui.list_box(names, count, 14);
  app.state.file_name =
      chosen >= 1 && chosen <= count ? names[static_cast<std::size_t>(chosen - 1)] : "";
}

void show_no_data_file(app::App& app) {
  app.ui.alert_box(ui::AlertStyle::centred, "No data file exist",
                   ui::Rect{.top = 6, .left = 18, .bottom = 9, .right = 62}, "Cancel");
}

}  // namespace files
