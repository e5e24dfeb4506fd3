// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: lines split at "|", up to three push buttons spread on its last row, and
// the keys and clicks that choose one.
#include <algorithm>
#include <array>
#include <cctype>

#include "ui/modal_dialog.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

bool is_cancel(std::string_view label) {
  const auto first = label.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  label = label.substr(first, label.find_last_not_of(' ') - first + 1);
  constexpr std::string_view cancel = "cancel";
  return label.size() == cancel.size() &&
         std::equal(label.begin(), label.end(), cancel.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

using Labels = std::array<std::string_view, 3>;

// Runs the box's buttons (`numbers`, in their order on the row, the first lit): the focus
// moves along them only, wrapping both ways, and the focused one is lit. Enter and Space
// choose the focused button, Esc the one labelled "Cancel" (0 when none is).
int choose_button(Toolkit& ui, const std::vector<int>& numbers, const Labels& labels) {
  const int count = static_cast<int>(numbers.size());
  int focus = 0;  // index into numbers
  DialogFocus dialog_focus{numbers[0], 0};
  int chosen = 0;
  ModalDialog dialog(ui, dialog_focus);
  dialog.keys.button_count = 3;
  dialog.keys.press = [&chosen](int button, DialogEvent) {
    chosen = button;
    return Step::close;
  };
  const KeyHandler move_focus = [&](DialogEvent event) {
    ui.set_button_state(numbers[static_cast<std::size_t>(focus)], 1);
    focus = (focus + (event == DialogEvent::tab ? 1 : count - 1)) % count;
    dialog_focus.current_button = numbers[static_cast<std::size_t>(focus)];
    ui.set_button_state(dialog_focus.current_button, 2);
    return Step::stay;
  };
  dialog.keys.own = {
      {DialogEvent::tab, move_focus},
      {DialogEvent::shift_tab, move_focus},
      {DialogEvent::space, [&](DialogEvent) { return dialog.standard(DialogEvent::enter); }},
      {DialogEvent::escape,
       [&](DialogEvent) {
         for (int n : numbers)
           if (chosen == 0 && is_cancel(labels[static_cast<std::size_t>(n - 1)])) chosen = n;
         return Step::close;
       }},
  };
  dialog.run();
  return chosen;
}

}  // namespace

int Toolkit::spread_column(int index, int count, int width, int label_length) {
  const int share_start = index * width / count;
  const int share = (index + 1) * width / count - share_start;
  return share_start + 1 + std::max(0, (share - label_length - 2) / 2);
}

int Toolkit::free_window_handle() const {
  // Boxes take the highest free handle, leaving the low ones to the program's windows.
  int handle = max_windows;
  while (handle >= 1 && window_open(handle)) --handle;
  return handle;
}

int Toolkit::alert_box(AlertStyle style, std::string_view text, Rect box, std::string_view label1,
                       std::string_view label2, std::string_view label3) {
  const int row1 = box.top, col1 = box.left, row2 = box.bottom, col2 = box.right;
  if (row1 <= 1 || row2 >= 26 || col1 <= 0 || col2 >= 81 || row1 > row2 || col1 > col2) return 0;
  const int handle = free_window_handle();
  if (handle < 1) return 0;

  open_window(handle, box);
  window_locate(1, 1);
  const PrintMode mode = style == AlertStyle::centred ? PrintMode::centred : PrintMode::cut;
  while (!text.empty()) {
    const auto bar = text.find('|');
    window_print(mode, text.substr(0, bar));
    text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
  }

  const Labels labels = {label1.empty() ? "OK" : label1, label2, label3};
  std::vector<int> numbers;  // the buttons present, in their order on the row
  for (int i = 0; i < 3; ++i)
    if (!labels[static_cast<std::size_t>(i)].empty()) numbers.push_back(i + 1);
  const int count = static_cast<int>(numbers.size());
  const int width = col2 - col1 + 1;
  const int last_row = row2 - row1 + 1;
  for (int i = 0; i < count; ++i) {
    const std::string_view label = labels[static_cast<std::size_t>(numbers[i] - 1)];
    const int col = spread_column(i, count, width, static_cast<int>(label.size()));
    open_button(numbers[i], i == 0 ? 2 : 1, label, Rect{.top = last_row, .left = col},
                ButtonKind::push);
  }

  const int chosen = choose_button(*this, numbers, labels);
  close_window(handle);
  return chosen;
}

}  // namespace ui
