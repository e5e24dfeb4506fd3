// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop of the dialogs: waits for the user, edits the focused typed field itself and
// returns at the first event the program must handle; dialog_event reads what it was.
#include <algorithm>
#include <optional>

#include "ui/field_editing.h"
#include "ui/key_code.h"
#include "ui/leave_request.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

// Only these three input types are edited by the toolkit itself; for every other type no field is
// looked up, so no cursor is shown.
bool is_typed(InputType input_type) {
  return input_type == InputType::digits || input_type == InputType::decimal ||
         input_type == InputType::code;
}

// The keys that go to the dialog whatever field has the focus, as the event each one is; none
// for the others, which edit or step a field or are refused.
std::optional<DialogEvent> navigation_event(platform::KeyName name) {
  using platform::KeyName;
  // Home, End, Page Up and Page Down go to the dialog even inside a typed field; the field editor
  // itself only moves with Left and Right.
  switch (name) {
    case KeyName::enter:
      return DialogEvent::enter;
    case KeyName::tab:
      return DialogEvent::tab;
    case KeyName::back_tab:
      return DialogEvent::shift_tab;
    case KeyName::escape:
      return DialogEvent::escape;
    case KeyName::up:
      return DialogEvent::up;
    case KeyName::down:
      return DialogEvent::down;
    case KeyName::home:
      return DialogEvent::home;
    case KeyName::end:
      return DialogEvent::end;
    case KeyName::page_up:
      return DialogEvent::page_up;
    case KeyName::page_down:
      return DialogEvent::page_down;
    default:
      return std::nullopt;
  }
}

}  // namespace

void Toolkit::show_focus(int current_button, int current_edit_field, InputType input_type,
                         int decimal_position) {
  Window& w = current();
  EditField* field =
      current_edit_field > 0 && is_typed(input_type) ? find_field(w, current_edit_field) : nullptr;
  // The field drawn focused last time is redrawn plain when the focus is now elsewhere or on no
  // typed field.
  if (w.focused_field != 0 && (!field || field->handle != w.focused_field)) {
    if (EditField* old = find_field(w, w.focused_field)) draw_field(w, *old, false);
    w.focused_field = 0;
  }
  cursor_shown_ = false;
  if (field) {
    field->text =
        normalised_field_text(field->text, field->max_length, input_type, decimal_position);
    // On arrival the cursor goes to its entry position, unless a click has just placed it;
    // cursor_set is used once and cleared.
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
    // Window coordinates are 1-based, so the window's origin adds row - 1 and col - 1.
    cursor_col_ = w.col1 + field->col - 1 + (field->cursor - field->offset);
  }

  // Check and option buttons show their focus; push buttons show it through state 2.
  Button* button = current_button > 0 ? find_button(w, current_button) : nullptr;
  // Push buttons are left out here, so they never take the focus mark.
  if (button && button->kind != ButtonKind::check && button->kind != ButtonKind::option)
    button = nullptr;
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

// True only when `event` has been filled for the dialog; edits and refusals return false, and
// run_dialog then waits for another key.
bool Toolkit::take_key(const platform::Key& key, int current_edit_field, InputType input_type,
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

  // Before any field sees them as characters.
  switch (history_key(key)) {
    case HistoryKey::undo:
      return give(DialogEvent::undo);
    case HistoryKey::redo:
      return give(DialogEvent::redo);
    case HistoryKey::none:
      break;
  }
  // Undo and redo are tested first, so a typed field never takes their keys as characters.
  if (const std::optional<DialogEvent> code = navigation_event(key.name)) return give(*code);
  switch (key.name) {
    case KeyName::left:
    case KeyName::right:
      // Stepped fields get Left and Right as events, typed fields move their cursor, and every
      // other place beeps.
      if (input_type == InputType::stepped)
        return give(key.name == KeyName::left ? DialogEvent::left : DialogEvent::right);
      if (field) return edit(key.name == KeyName::left ? FieldKey::left : FieldKey::right, 0);
      return refuse();
    case KeyName::backspace:
    case KeyName::delete_key:
      if (field)
        return edit(key.name == KeyName::backspace ? FieldKey::backspace : FieldKey::delete_key, 0);
      return refuse();
    case KeyName::character: {
      // Alt with a character reaches this point only after the menu bar has declined it, and a
      // field cannot type it.
      if (key.alt) return refuse();
      const char c = static_cast<char>(key.ch);
      // Space always goes to the dialog, even in a typed field.
      if (c == ' ') return give(DialogEvent::space);
      // A backspace arriving as a character is handled like the Backspace key.
      if (c == '\b') return field ? edit(FieldKey::backspace, 0) : refuse();
      if (input_type == InputType::stepped && c == '+') return give(DialogEvent::plus);
      if (input_type == InputType::stepped && c == '-') return give(DialogEvent::minus);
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
  // A click outside the current window is reported only when it lands on another window and the
  // current one is not modal; otherwise it is ignored.
  if (hit != &w) {
    // A modal window keeps the user; the program opens no other kind.
    if (hit && !w.modal) {
      event.code = DialogEvent::other_window;
      // The index into windows_ identifies the window clicked.
      event.window = static_cast<int>(hit - windows_.data());
      return true;
    }
    return false;
  }
  // With the window at row 5, a click on screen row 7 gives r = 3.
  const int r = row - w.row1 + 1, c = col - w.col1 + 1;  // window coordinates
  // Buttons are tested before fields, and the first rectangle hit wins.
  for (const Button& b : w.buttons) {
    if (r >= b.row1 && r <= b.row2 && c >= b.col1 && c <= b.col2) {
      event.code = DialogEvent::button_click;
      event.button = b.handle;
      event.window = handle;
      return true;
    }
  }
  for (EditField& f : w.fields) {
    if (r == f.row && c >= f.col && c < f.col + f.visible_length) {
      // With offset 4, the field at column 10 and a click at c = 13, the cursor goes to 7, capped
      // at max_length - 1; cursor_set keeps show_focus from moving it.
      f.cursor = std::min(f.offset + (c - f.col), f.max_length - 1);
      f.cursor_set = true;
      event.code = DialogEvent::field_click;
      event.field = f.handle;
      event.window = handle;
      return true;
    }
  }
  return false;
}

void Toolkit::run_dialog(int& current_button, int& current_edit_field, InputType input_type,
                         int decimal_position) {
  for (;;) {
    show_focus(current_button, current_edit_field, input_type, decimal_position);
    refresh();
    before_waiting();
    // A timeout of -1 waits until there is an event.
    const platform::Event input = terminal_.next_event(-1);
    EventRecord event;
    event.window = current_window();
    bool done = false;
    switch (input.kind) {
      case platform::Event::Kind::key:
        // The menu bar sees every key first, with Esc not opening it.
        if (offer_to_menu(input, false)) {
          // The menu took the key but closed without a choice, so nothing reaches the dialog.
          if (!menu_.menu_chosen()) continue;
          event.code = DialogEvent::menu;
          done = true;
        } else {
          done = take_key(input.key, current_edit_field, input_type, decimal_position, event);
        }
        break;
      case platform::Event::Kind::click:
        event.row = input.row;
        event.col = input.col;
        // Only clicks on row 1 are offered to the menu bar.
        if (input.row == 1 && offer_to_menu(input, false)) {
          if (!menu_.menu_chosen()) continue;
          event.code = DialogEvent::menu;
          done = true;
        } else {
          done = take_click(input.row, input.col, event);
        }
        break;
      case platform::Event::Kind::leave:
        throw LeaveRequested{};
      default:
        break;  // a resize is redrawn at the top of the loop
    }
    if (done) {
      // The event is kept until dialog_event latches it; clicked_button, clicked_field and
      // clicked_window read the latched copy.
      last_event_ = event;
      cursor_shown_ = false;
      return;
    }
  }
}

DialogEvent Toolkit::dialog_event() {
  // Until the next call, the latched copy stays fixed even if run_dialog records a newer event.
  latched_ = last_event_;
  return latched_.code;
}

int Toolkit::clicked_button() const {
  return latched_.button;
}

int Toolkit::clicked_field() const {
  return latched_.field;
}

int Toolkit::clicked_window() const {
  return latched_.window;
}

}  // namespace ui
