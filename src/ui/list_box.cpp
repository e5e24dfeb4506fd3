// SPDX-License-Identifier: GPL-3.0-or-later
// The list box: twelve items at a time with a scroll bar, the keys and clicks that move the
// selection, and "OK" / "Cancel".
#include <algorithm>

#include "ui/toolkit.h"

namespace ui {

namespace {

constexpr int shown_rows = 12;
constexpr int ok_button = 1, cancel_button = 2, list_area = 3, scroll_bar = 4;
enum Focus { on_list = 0, on_ok = 1, on_cancel = 2 };

}  // namespace

int Toolkit::list_box(const std::vector<std::string>& items, int count, int width) {
  const int n = std::clamp(count, 0, static_cast<int>(items.size()));
  width = std::clamp(width, 14, 55);
  // Inside the frame: a blank, the item, a blank, the scroll bar; below the twelve rows a
  // separator and the buttons.
  const int inner_width = width + 3, inner_height = shown_rows + 2;
  const int row1 = (platform::screen_rows - (inner_height + 2)) / 2 + 2;
  const int col1 = (platform::screen_cols - (inner_width + 2)) / 2 + 2;
  const int handle = free_window_handle();
  if (handle < 1) return 0;
  open_window(handle, Rect{.top = row1,
                           .left = col1,
                           .bottom = row1 + inner_height - 1,
                           .right = col1 + inner_width - 1});
  window_line(shown_rows + 1);
  open_button(ok_button, 2, "OK",
              Rect{.top = inner_height, .left = spread_column(0, 2, inner_width, 2)},
              ButtonKind::push);
  open_button(cancel_button, 1, "Cancel",
              Rect{.top = inner_height, .left = spread_column(1, 2, inner_width, 6)},
              ButtonKind::push);
  open_button(list_area, 1, "", Rect{.top = 1, .left = 1, .bottom = shown_rows, .right = width + 2},
              ButtonKind::area);
  open_button(scroll_bar, 1, "",
              Rect{.top = 1, .left = inner_width, .bottom = shown_rows, .right = inner_width},
              ButtonKind::vscroll);

  const Window& w = current();
  int selected = 0, top = 0;
  int focus = on_list;
  auto select = [&](int item) {
    selected = std::clamp(item, 0, std::max(n - 1, 0));
    top = std::clamp(top, selected - shown_rows + 1, selected);
  };
  auto draw = [&] {
    for (int i = 0; i < shown_rows; ++i) {
      const int item = top + i;
      std::string text = item < n ? items[static_cast<std::size_t>(item)] : std::string();
      text.resize(static_cast<std::size_t>(width), ' ');
      std::uint8_t attr = attribute(0, 7);
      if (item == selected && item < n)
        attr = focus == on_list ? attribute(7, 0) : attribute(15, 7);
      put_text(w, i + 1, 1, " " + text + " ", attr, width + 2);
    }
    const int track = shown_rows - 2;
    set_button_state(scroll_bar, n <= 1 ? 1 : 1 + selected * (track - 1) / (n - 1));
    set_button_state(ok_button, focus == on_cancel ? 1 : 2);
    set_button_state(cancel_button, focus == on_cancel ? 2 : 1);
  };

  int result = -1;
  while (result < 0) {
    draw();
    int current_button = focus == on_list ? 0 : focus;
    int current_field = 0;
    // Stepped input: Left and Right arrive as events, like Up and Down.
    run_dialog(current_button, current_field, InputType::stepped, 0);
    const int chosen = n > 0 ? selected + 1 : 0;
    switch (dialog_event()) {
      case DialogEvent::up:
      case DialogEvent::left:
        select(selected - 1);
        break;
      case DialogEvent::down:
      case DialogEvent::right:
        select(selected + 1);
        break;
      case DialogEvent::page_up:
        select(selected - shown_rows);
        break;
      case DialogEvent::page_down:
        select(selected + shown_rows);
        break;
      case DialogEvent::home:
        select(0);
        break;
      case DialogEvent::end:
        select(n - 1);
        break;
      case DialogEvent::tab:
        focus = (focus + 1) % 3;
        break;
      case DialogEvent::shift_tab:
        focus = (focus + 2) % 3;
        break;
      case DialogEvent::enter:
      case DialogEvent::space:
        result = focus == on_cancel ? 0 : chosen;
        break;
      case DialogEvent::escape:
        result = 0;
        break;
      case DialogEvent::button_click: {
        const int row = latched_.row - w.row1 + 1;  // window row of the click
        switch (clicked_button()) {
          case ok_button:
            result = chosen;
            break;
          case cancel_button:
            result = 0;
            break;
          case list_area:
            if (top + row - 1 < n) select(top + row - 1);
            focus = on_list;
            break;
          default: {  // the scroll bar: arrows step, the track pages
            const int thumb = 1 + button_state(scroll_bar);
            if (row == 1)
              select(selected - 1);
            else if (row == shown_rows)
              select(selected + 1);
            else if (row < thumb)
              select(selected - shown_rows);
            else if (row > thumb)
              select(selected + shown_rows);
            break;
          }
        }
        break;
      }
      default:
        break;  // "+", "-" and menu choices mean nothing here
    }
  }
  close_window(handle);
  return result;
}

}  // namespace ui
