// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop of the dialogs: waits for the user, edits the focused typed field itself and
// returns at the first event the program must handle; dialog_query reads what it was.
#include <algorithm>

#include "ui/field_editing.h"
#include "ui/key_code.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

bool is_typed(int input_type) {
  return input_type == input_digits || input_type == input_decimal || input_type == input_code;
}

}  // namespace

void Toolkit::show_focus(int current_button, int current_edit_field, int input_type,
                         int decimal_position) {
  Window& w = current();
  EditField* field =
      current_edit_field > 0 && is_typed(input_type) ? find_field(w, current_edit_field) : nullptr;
  if (w.focused_field != 0 && (!field || field->handle != w.focused_field)) {
    if (EditField* old = find_field(w, w.focused_field)) draw_field(w, *old, false);
    w.focused_field = 0;
  }
  cursor_shown_ = false;
  if (field) {
    field->text =
        normalised_field_text(field->text, field->max_length, input_type, decimal_position);
    if (w.focused_field != field->handle && !field->cursor_set)
      field->cursor = entry_cursor(field->text, input_type);
    field->cursor_set = false;
    w.focused_field = field->handle;
    // Scroll a long text so that the cursor stays in sight.
    field->offset =
        std::clamp(field->offset, field->cursor - field->visible_length + 1, field->cursor);
    draw_field(w, *field, true);
    cursor_shown_ = true;
    cursor_row_ = w.row1 + field->row - 1;
    cursor_col_ = w.col1 + field->col - 1 + (field->cursor - field->offset);
  }

  // Check and option buttons show their focus; push buttons show it through state 2.
  Button* button = current_button > 0 ? find_button(w, current_button) : nullptr;
  if (button && button->kind != button_check && button->kind != button_option) button = nullptr;
  if (w.focused_button != 0 && (!button || button->handle != w.focused_button)) {
    if (Button* old = find_button(w, w.focused_button)) draw_button(w, *old, false);
    w.focused_button = 0;
  }
  if (button) {
    w.focused_button = button->handle;
    draw_button(w, *button, true);
  }
}

bool Toolkit::offer_to_menu(const platform::Event& event, bool esc_opens) {
  return menu_.take_event(event, screen_, terminal_, esc_opens);
}

bool Toolkit::take_key(const platform::Key& key, int current_edit_field, int input_type,
                       int decimal_position, EventRecord& event) {
  using platform::KeyName;
  EditField* field = current_edit_field > 0 && is_typed(input_type)
                         ? find_field(current(), current_edit_field)
                         : nullptr;
  auto edit = [&](FieldKey field_key, char c) {
    const FieldEdit result =
        edit_typed_field(field->text, field->cursor, field_key, c, input_type, decimal_position);
    field->text = result.text;
    field->cursor = result.cursor;
    if (result.beep) beep();
    return false;
  };
  auto refuse = [&] {
    beep();
    return false;
  };
  auto give = [&](DialogEvent code) {
    event.code = code;
    return true;
  };

  switch (key.name) {
    case KeyName::enter:
      return give(ev_enter);
    case KeyName::tab:
      return give(ev_tab);
    case KeyName::back_tab:
      return give(ev_shift_tab);
    case KeyName::escape:
      return give(ev_escape);
    case KeyName::up:
      return give(ev_up);
    case KeyName::down:
      return give(ev_down);
    case KeyName::home:
      return give(ev_home);
    case KeyName::end:
      return give(ev_end);
    case KeyName::page_up:
      return give(ev_page_up);
    case KeyName::page_down:
      return give(ev_page_down);
    case KeyName::left:
    case KeyName::right:
      if (input_type == input_stepped) return give(key.name == KeyName::left ? ev_left : ev_right);
      if (field) return edit(key.name == KeyName::left ? FieldKey::left : FieldKey::right, 0);
      return refuse();
    case KeyName::backspace:
    case KeyName::delete_key:
      if (field)
        return edit(key.name == KeyName::backspace ? FieldKey::backspace : FieldKey::delete_key, 0);
      return refuse();
    case KeyName::character: {
      if (key.alt) return refuse();
      const char c = static_cast<char>(key.ch);
      if (c == ' ') return give(ev_space);
      if (c == '\b') return field ? edit(FieldKey::backspace, 0) : refuse();
      if (input_type == input_stepped && c == '+') return give(ev_plus);
      if (input_type == input_stepped && c == '-') return give(ev_minus);
      if (field) return edit(FieldKey::character, c);
      return refuse();
    }
    default:
      return refuse();
  }
}

bool Toolkit::take_click(int row, int col, EventRecord& event) {
  Window& w = current();
  const int handle = current_window();
  Window* hit = window_at(row, col);
  if (hit != &w) {
    // A modal window keeps the user; the program opens no other kind.
    if (hit && !w.modal) {
      event.code = ev_other_window;
      event.window = static_cast<int>(hit - windows_.data());
      return true;
    }
    return false;
  }
  const int r = row - w.row1 + 1, c = col - w.col1 + 1;  // window coordinates
  for (const Button& b : w.buttons) {
    if (r >= b.row1 && r <= b.row2 && c >= b.col1 && c <= b.col2) {
      event.code = ev_button_click;
      event.button = b.handle;
      event.window = handle;
      return true;
    }
  }
  for (EditField& f : w.fields) {
    if (r == f.row && c >= f.col && c < f.col + f.visible_length) {
      f.cursor = std::min(f.offset + (c - f.col), f.max_length - 1);
      f.cursor_set = true;
      event.code = ev_field_click;
      event.field = f.handle;
      event.window = handle;
      return true;
    }
  }
  return false;
}

void Toolkit::run_dialog(int& current_button, int& current_edit_field, int input_type,
                         int decimal_position) {
  for (;;) {
    show_focus(current_button, current_edit_field, input_type, decimal_position);
    refresh();
    before_waiting();
    const platform::Event input = terminal_.next_event(-1);
    EventRecord event;
    event.window = current_window();
    bool done = false;
    switch (input.kind) {
      case platform::Event::Kind::key:
        if (offer_to_menu(input, false)) {
          if (menu_.menu_choice(2) != -1) continue;
          event.code = ev_menu;
          done = true;
        } else {
          done = take_key(input.key, current_edit_field, input_type, decimal_position, event);
        }
        break;
      case platform::Event::Kind::click:
        event.row = input.row;
        event.col = input.col;
        if (input.row == 1 && offer_to_menu(input, false)) {
          if (menu_.menu_choice(2) != -1) continue;
          event.code = ev_menu;
          done = true;
        } else {
          done = take_click(input.row, input.col, event);
        }
        break;
      default:
        break;  // a resize is redrawn at the top of the loop
    }
    if (done) {
      last_event_ = event;
      cursor_shown_ = false;
      return;
    }
  }
}

int Toolkit::dialog_query(int op) {
  switch (op) {
    case 0:
      latched_ = last_event_;
      return latched_.code;
    case 1:
      return latched_.button;
    case 2:
      return latched_.field;
    case 3:
      return latched_.window;
    default:
      return 0;
  }
}

}  // namespace ui
