// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of the file commands.
#include "files/file_messages.h"

#include <algorithm>
#include <array>
#include <optional>

#include "files/failure_words.h"

namespace files {

namespace {

// These are the screen rows and columns of the corners of the fixed box for one disk failure kind.
struct DiskMessageBox {
  platform::FailureKind kind;
  int row1, col1, row2, col2;
};

// The three DOS disk messages stand in boxes of their own; every other file failure is told
// in a box fitted to its text.
// clang-format off
constexpr std::array<DiskMessageBox, 3> disk_message_boxes = {{
    {platform::FailureKind::disk_full,       6, 35, 9, 59},
    {platform::FailureKind::write_protected, 6, 35, 9, 62},
    {platform::FailureKind::not_ready,       6, 35, 9, 55},
}};
// clang-format on

std::optional<DiskMessageBox> disk_message_box(platform::FailureKind kind) {
  // This is a linear search over the three entries. A kind not listed gives nullopt, and the
  // caller then fits a box to the text instead.
  for (const DiskMessageBox& box : disk_message_boxes)
    if (box.kind == kind) return box;
  return std::nullopt;
}

}  // namespace

std::string file_failure_box_text(const platform::Failure& failure) {
  std::string text;
  // Each line is followed by a bar: "Disk is full" becomes "Disk is full|", and folder_closed
  // gives two lines that each end in a bar.
  for (const std::string& line : file_failure_lines(failure)) text += line + "|";
  return text;
}

std::string file_error_text(const platform::Failure& failure, std::string_view action,
                            std::string_view file_name) {
  // "Cannot save RO.DAT: the file is read-only." fits on one line.
  const char* separator = failure.kind == platform::FailureKind::read_only ? ": " : ":|";
  // For example, "Cannot save RO.DAT: the file is read-only.|" for a read-only file, and "Cannot
  // load A.DAT:|" followed by the reason's lines for any other kind.
  return "Cannot " + std::string(action) + " " + std::string(file_name) + separator +
         file_failure_box_text(failure);
}

// The text is split at each bar to find the number of lines and the longest line. The box width,
// its centred column and its height are derived from these two values.
int show_fitted_message(app::App& app, std::string_view text, std::string_view button,
                        std::string_view second_button) {
  int lines = 0;
  std::size_t longest = 0;
  // A trailing bar ends the loop, because start then equals the size, so it adds no empty line.
  // For example, "ab|cde|" gives 2 lines with a longest of 3.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) bar = text.size();
    longest = std::max(longest, bar - start);
    ++lines;
    start = bar + 1;
  }
  // The width is the longest line plus 6, kept between 24 and 78. A longest line of 40 gives width
  // 46, col1 = 41 - 23 = 18 and right = 63; with 2 lines the box runs from row 6 to row 10.
  const int width = std::clamp(static_cast<int>(longest) + 6, 24, 78);
  const int col1 = 41 - width / 2;
  return app.ui.alert_box(
      ui::AlertStyle::centred, text,
      ui::Rect{.top = 6, .left = col1, .bottom = 8 + lines, .right = col1 + width - 1}, button,
      second_button);
}

// Only a failed result shows anything; a successful one returns silently.
void show_file_error(app::App& app, const platform::Result<void>& done, std::string_view action,
                     std::string_view file_name) {
  if (!done) show_file_error(app, done.failure(), action, file_name);
}

void show_file_error(app::App& app, const platform::Failure& failure, std::string_view action,
                     std::string_view file_name) {
  // A disk failure uses its fixed box and shows only the failure words, without the action or the
  // file name.
  if (const auto box = disk_message_box(failure.kind)) {
    app.ui.alert_box(
        ui::AlertStyle::centred, file_failure_box_text(failure),
        ui::Rect{.top = box->row1, .left = box->col1, .bottom = box->row2, .right = box->col2},
        "Cancel");
    return;
  }
  show_fitted_message(app, file_error_text(failure, action, file_name), "Cancel");
}

}  // namespace files
