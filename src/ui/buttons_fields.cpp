// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons and edit fields of the current window: their tables, their states and texts, and
// how each kind is drawn.
#include <algorithm>

#include "ui/field_editing.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

// Scroll bar characters of the PC character set.
constexpr std::uint8_t arrow_up = 30, arrow_down = 31, arrow_left = 17, arrow_right = 16;
constexpr std::uint8_t track = 176, thumb = 219;

}  // namespace

// Counts buttons in every open window, because max_buttons limits the total and not each window.
int Toolkit::button_count() const {
  int n = 0;
  for (const Window& w : windows_) n += static_cast<int>(w.buttons.size());
  return n;
}

// Like button_count, a total over all windows, checked against max_fields.
int Toolkit::field_count() const {
  int n = 0;
  for (const Window& w : windows_) n += static_cast<int>(w.fields.size());
  return n;
}

// Looks only in the given window, so the same handle can exist in another window without a clash.
Toolkit::Button* Toolkit::find_button(Window& w, int handle) {
  for (Button& b : w.buttons)
    if (b.handle == handle) return &b;
  return nullptr;
}

const Toolkit::Button* Toolkit::find_button(const Window& w, int handle) const {
  for (const Button& b : w.buttons)
    if (b.handle == handle) return &b;
  return nullptr;
}

Toolkit::EditField* Toolkit::find_field(Window& w, int handle) {
  for (EditField& f : w.fields)
    if (f.handle == handle) return &f;
  return nullptr;
}

void Toolkit::draw_button(const Window& w, const Button& b, bool focused) {
  // Push buttons are lit by state 2, while check and option buttons are lit by focus and use state
  // 2 for their mark.
  const std::uint8_t plain = attribute(w.text_fore, w.text_back);
  const std::uint8_t lit = attribute(w.highlight, w.text_back);
  switch (b.kind) {
    case ButtonKind::push:
      put_text(w, b.row1, b.col1, "<" + b.label + ">", b.state == 2 ? lit : plain, w.width());
      break;
    case ButtonKind::check:
      put_text(w, b.row1, b.col1, (b.state == 2 ? "[X] " : "[ ] ") + b.label, focused ? lit : plain,
               w.width());
      break;
    case ButtonKind::option:
      put_text(w, b.row1, b.col1, (b.state == 2 ? "(*) " : "( ) ") + b.label, focused ? lit : plain,
               w.width());
      break;
    case ButtonKind::vscroll:
    case ButtonKind::hscroll: {
      // The state is the thumb's place on the track, 1 = at the top (left) end.
      const bool vertical = b.kind == ButtonKind::vscroll;
      // Track length counts both arrow cells: a bar from row 1 to row 10 has length 10 and places
      // 1 to 8.
      const int length = vertical ? b.row2 - b.row1 + 1 : b.col2 - b.col1 + 1;
      // An out-of-range state is pulled onto the track. With length 2 the place is 1, the last
      // cell, where the arrow test comes first and wins.
      const int place = std::clamp(b.state, 1, std::max(length - 2, 1));
      for (int i = 0; i < length; ++i) {
        std::uint8_t ch = track;
        if (i == 0)
          ch = vertical ? arrow_up : arrow_left;
        else if (i == length - 1)
          ch = vertical ? arrow_down : arrow_right;
        else if (i == place)
          ch = thumb;
        const int row = vertical ? b.row1 + i : b.row1;
        const int col = vertical ? b.col1 : b.col1 + i;
        // Cells outside the window are skipped, so a bar running past the edge is drawn cut.
        if (row >= 1 && row <= w.height() && col >= 1 && col <= w.width())
          screen_.put(w.row1 + row - 1, w.col1 + col - 1, ch, plain);
      }
      break;
    }
    default:
      break;  // an area is invisible
  }
}

void Toolkit::open_button(int handle, int state, std::string_view label, Rect place,
                          ButtonKind kind) {
  const int row1 = place.top, col1 = place.left, row2 = place.bottom, col2 = place.right;
  Window& w = current();
  // Sizable windows take no buttons, and the refusal is printed in the window instead.
  if (w.sizable) {
    window_print(PrintMode::cut, "Cannot open button on window that can be re-sized!");
    return;
  }
  if (handle < 1 || row1 < 1 || col1 < 1) return;
  Button b{handle, state, kind, std::string(label), row1, col1, row2, col2};
  const int label_length = static_cast<int>(label.size());
  switch (kind) {
    case ButtonKind::push:
      // Push buttons need room for the brackets: "OK" at column 5 ends at column 8 ("<OK>").
      b.row2 = row1, b.col2 = col1 + label_length + 1;
      break;
    case ButtonKind::check:
    case ButtonKind::option:
      // Four extra cells for the "[X] " or "( ) " prefix.
      b.row2 = row1, b.col2 = col1 + label_length + 3;
      break;
    case ButtonKind::vscroll:
      // A vertical bar is one column wide. Its bottom row comes from the caller, as a horizontal
      // bar's right column does.
      b.col2 = col1;
      break;
    case ButtonKind::hscroll:
      b.row2 = row1;
      break;
    default:
      break;
  }
  // A caller-given extent that ends before it starts is dropped.
  if (b.row2 < b.row1 || b.col2 < b.col1) return;
  // Reopening a handle replaces the button in place, so a full table still accepts it.
  if (Button* old = find_button(w, handle)) {
    *old = b;
  } else {
    // A new button beyond the limit is dropped without a message.
    if (button_count() >= max_buttons) return;
    w.buttons.push_back(b);
  }
  draw_button(w, b, false);
}

void Toolkit::close_button(int handle) {
  Window& w = current();
  std::erase_if(w.buttons, [&](const Button& b) { return b.handle == handle; });
  // Clearing the focus keeps it from pointing at a removed button.
  if (w.focused_button == handle) w.focused_button = 0;
}

void Toolkit::set_button_state(int handle, int state) {
  Window& w = current();
  Button* b = find_button(w, handle);
  if (!b) return;
  b->state = state;
  // Redrawn with the window's focus so a focused check or option button stays lit.
  draw_button(w, *b, w.focused_button == handle);
}

int Toolkit::button_state(int handle) const {
  const Button* b = find_button(current(), handle);
  // An unknown handle reads as 0, the same as a button in state 0.
  return b ? b->state : 0;
}

void Toolkit::draw_field(const Window& w, const EditField& f, bool focused) {
  std::string shown =
      f.text.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.visible_length));
  // Padded with spaces to the visible length, so a short text clears the old cells.
  shown.resize(static_cast<std::size_t>(f.visible_length), ' ');
  // The field with the focus is shown with foreground and background swapped.
  put_text(w, f.row, f.col, shown, focused ? swapped(f.attr) : f.attr, w.width());
}

void Toolkit::open_edit_field(int handle, std::string_view text, int row, int col, int fore,
                              int back, int visible_length, int max_length) {
  Window& w = current();
  if (w.sizable) {
    window_print(PrintMode::cut, "EditField cannot be opened on a window that can be re-sized!");
    return;
  }
  // The text length must be 1 to 255.
  if (handle < 1 || row < 1 || col < 1 || visible_length < 1 || max_length < 1 || max_length > 255)
    return;
  EditField f;
  f.handle = handle;
  f.text = normalised_field_text(std::string(text), max_length, InputType::none, 0);
  f.row = row;
  f.col = col;
  // Colours 0 and 0 mean the window's own text colours.
  f.attr = fore == 0 && back == 0 ? attribute(w.text_fore, w.text_back) : attribute(fore, back);
  // The visible part never exceeds what the field can hold.
  f.visible_length = std::min(visible_length, max_length);
  f.max_length = max_length;
  if (EditField* old = find_field(w, handle)) {
    *old = f;
  } else {
    if (field_count() >= max_fields) return;
    w.fields.push_back(f);
  }
  // Reopening the focused field drops its focus, and it is drawn unfocused.
  if (w.focused_field == handle) w.focused_field = 0;
  draw_field(w, f, false);
}

void Toolkit::close_edit_field(int handle) {
  Window& w = current();
  std::erase_if(w.fields, [&](const EditField& f) { return f.handle == handle; });
  if (w.focused_field == handle) w.focused_field = 0;
}

std::string Toolkit::edit_field_text(int handle) const {
  for (const EditField& f : current().fields)
    if (f.handle == handle) return f.text.substr(0, f.text.find('\0'));
  return {};
}

}  // namespace ui
