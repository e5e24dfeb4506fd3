// Disk error messages.
#include "shell/file_error_box.h"

#include <algorithm>
#include <string>

namespace shell {

void show_file_error(App& app, const platform::FileError& error, std::string_view action) {
  using Kind = platform::FileError::Kind;
  const std::string message = platform::file_error_message(error);
  switch (error.kind) {
    case Kind::none:
      return;
    case Kind::disk_full:
      // The three disk boxes share their top, left and bottom and differ only in the right edge.
      app.ui.alert_box(4, message, 6, 35, 9, 59, "Cancel");
      return;
    case Kind::write_protected:
      app.ui.alert_box(4, message, 6, 35, 9, 62, "Cancel");
      return;
    case Kind::not_ready:
      app.ui.alert_box(4, message, 6, 35, 9, 55, "Cancel");
      return;
    case Kind::other:
      break;
  }
  // Any other failure is shown too, never swallowed: what failed and the system's reason.
  const std::string first = std::string(action) + "|";
  // The box is as wide as the longer line plus 5, at most 78: lines of 25 and 40 give 45, so col1
  // is (80 - 45) / 2 + 1 = 18 and the right edge 63.
  const int width =
      std::min(78, static_cast<int>(std::max(first.size(), message.size())) + 5);
  const int col1 = (80 - width) / 2 + 1;
  app.ui.alert_box(4, first + message, 6, col1, 10, col1 + width, "Cancel");
}

}  // namespace shell
