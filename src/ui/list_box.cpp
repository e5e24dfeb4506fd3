// SPDX-License-Identifier: GPL-3.0-or-later
// The list box: twelve items at a time with a scroll bar, the keys and clicks that move the
// selection, and "OK" / "Cancel".
#include <algorithm>

#include "ui/modal_dialog.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

constexpr int shown_rows = 12;
constexpr int ok_button = 1, cancel_button = 2, list_area = 3, scroll_bar = 4;
enum Focus { on_list = 0, on_ok = 1, on_cancel = 2 };

}  // namespace

// One run of a list box on its open window.
class ListBox {
 public:
  ListBox(Toolkit& ui, const std::vector<std::string>& items, int n, int width)
      : ui_(ui), w_(ui.current()), items_(items), n_(n), width_(width) {}
  int run();

 private:
  void select(int item) {
    selected_ = std::clamp(item, 0, std::max(n_ - 1, 0));
    top_ = std::clamp(top_, selected_ - shown_rows + 1, selected_);
  }
  void draw();
  void click(int button);
  Step press(int button);
  KeyHandler select_by(int step) {
    return [this, step](DialogEvent) {
      select(selected_ + step);
      return Step::stay;
    };
  }
  KeyHandler select_at(int item) {
    return [this, item](DialogEvent) {
      select(item);
      return Step::stay;
    };
  }
  KeyHandler focus_by(int step) {
    return [this, step](DialogEvent) {
      focus_.current_button = (focus_.current_button + step) % 3;
      return Step::stay;
    };
  }

  Toolkit& ui_;
  const Toolkit::Window& w_;
  const std::vector<std::string>& items_;
  const int n_;
  const int width_;
  int selected_ = 0, top_ = 0;
  // The focus is the list (button 0), "OK" or "Cancel"; "OK" is lit unless "Cancel" has it.
  DialogFocus focus_;
  int result_ = 0;
};

void ListBox::draw() {
  const int focus = focus_.current_button;
  for (int i = 0; i < shown_rows; ++i) {
    const int item = top_ + i;
    std::string text = item < n_ ? items_[static_cast<std::size_t>(item)] : std::string();
    text.resize(static_cast<std::size_t>(width_), ' ');
    std::uint8_t attr = attribute(0, 7);
    if (item == selected_ && item < n_)
      attr = focus == on_list ? attribute(7, 0) : attribute(15, 7);
    ui_.put_text(w_, i + 1, 1, " " + text + " ", attr, width_ + 2);
  }
  const int track = shown_rows - 2;
  ui_.set_button_state(scroll_bar, n_ <= 1 ? 1 : 1 + selected_ * (track - 1) / (n_ - 1));
  ui_.set_button_state(ok_button, focus == on_cancel ? 1 : 2);
  ui_.set_button_state(cancel_button, focus == on_cancel ? 2 : 1);
}

// A click on the list selects the item clicked; on the scroll bar its arrows step and its
// track pages.
void ListBox::click(int button) {
  const int row = ui_.latched_.row - w_.row1 + 1;  // window row of the click
  const int thumb = 1 + ui_.button_state(scroll_bar);
  if (button == list_area) {
    if (top_ + row - 1 < n_) select(top_ + row - 1);
    focus_.current_button = on_list;
  } else if (row == 1) {
    select(selected_ - 1);
  } else if (row == shown_rows) {
    select(selected_ + 1);
  } else if (row < thumb) {
    select(selected_ - shown_rows);
  } else if (row > thumb) {
    select(selected_ + shown_rows);
  }
}

// Enter presses "OK" (with the list focused too) or "Cancel".
Step ListBox::press(int button) {
  if (button == ok_button) result_ = n_ > 0 ? selected_ + 1 : 0;
  if (button == ok_button || button == cancel_button) return Step::close;
  click(button);
  return Step::stay;
}

int ListBox::run() {
  ModalDialog dialog(ui_, focus_);
  dialog.keys.button_count = 2;
  // Stepped input: Left and Right arrive as events, like Up and Down.
  dialog.keys.input = [](const DialogFocus&) { return FieldInput{InputType::stepped}; };
  dialog.keys.before_wait = [this] { draw(); };
  dialog.keys.press = [this](int button, DialogEvent) { return press(button); };
  dialog.keys.own = {
      {DialogEvent::up, select_by(-1)},
      {DialogEvent::left, select_by(-1)},
      {DialogEvent::down, select_by(1)},
      {DialogEvent::right, select_by(1)},
      {DialogEvent::page_up, select_by(-shown_rows)},
      {DialogEvent::page_down, select_by(shown_rows)},
      {DialogEvent::home, select_at(0)},
      {DialogEvent::end, select_at(n_ - 1)},
      {DialogEvent::tab, focus_by(1)},
      {DialogEvent::shift_tab, focus_by(2)},
      {DialogEvent::space, [&](DialogEvent) { return dialog.standard(DialogEvent::enter); }},
  };
  dialog.run();
  return result_;
}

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
  const int result = ListBox(*this, items, n, width).run();
  close_window(handle);
  return result;
}

}  // namespace ui
