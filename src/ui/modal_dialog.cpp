// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialog loop and its own entries of the key table.
#include "ui/modal_dialog.h"

#include "ui/dialog_helpers.h"

namespace ui {

// Each pass hands run_dialog copies of the focus, so only the handlers change focus_; the loop
// ends only when a handler returns Step::close, and keeps waiting otherwise.
void ModalDialog::run() {
  for (;;) {
    if (keys.before_wait) keys.before_wait();
    const FieldInput input = keys.input ? keys.input(focus_) : FieldInput{};
    int button = focus_.current_button;
    // With a push button focused the field is passed as 0, so run_dialog edits no field while a
    // button holds the focus.
    int field = button != 0 ? 0 : focus_.current_edit_field;
    ui_.run_dialog(button, field, input.type, input.decimal_position);
    const DialogEvent event = ui_.dialog_event();
    const auto own = keys.own.find(event);
    // An entry in `own` replaces the loop's own handling entirely; it can still call standard() to
    // add to it.
    const Step step = own != keys.own.end() ? own->second(event) : standard(event);
    if (step == Step::close) return;
  }
}

Step ModalDialog::standard(DialogEvent event) {
  switch (event) {
    case DialogEvent::escape:
      return Step::close;
    case DialogEvent::enter:
      // With no lit button, press receives 0, and keys.press decides what that means.
      return press(lit_button(), event);
    case DialogEvent::button_click:
      return press(ui_.clicked_button(), event);
    case DialogEvent::field_click:
      return click_field(ui_.clicked_field());
    case DialogEvent::tab:
      return tab();
    case DialogEvent::shift_tab:
      return shift_tab();
    case DialogEvent::up:
    case DialogEvent::down:
      return arrow(event);
    case DialogEvent::undo:
    case DialogEvent::redo:
      // Only the menu bar and the channel editor undo; the key is not kept for later.
      ui_.beep();
      return Step::stay;
    default:
      return Step::stay;  // a menu choice stays pending until the program reads it
  }
}

int ModalDialog::lit_button() const {
  for (int b = 1; b <= keys.button_count; ++b)
    if (ui_.button_state(b) == 2) return b;
  return 0;
}

Step ModalDialog::press(int button, DialogEvent how) {
  return keys.press ? keys.press(button, how) : Step::stay;
}

// Leaving is checked only when a field has the focus; coming from a push button the click always
// moves the focus.
Step ModalDialog::click_field(int clicked) {
  if (focus_.on_field() && !may_leave(focus_.current_edit_field, DialogEvent::field_click))
    return Step::stay;
  if (focus_.current_edit_field != 0) show_field(focus_.current_edit_field, false);
  // Setting the button to 0 takes the focus off any push button, so the clicked field becomes the
  // focus.
  focus_ = {0, clicked};
  show_field(clicked, true);
  return Step::stay;
}

Step ModalDialog::tab() {
  if (focus_.current_button == 0) {
    const int field = focus_.current_edit_field;
    if (field != 0) {
      if (!may_leave(field, DialogEvent::tab)) return Step::stay;
      show_field(field, false);
    }
    // The lit push button is dealt with only when Tab starts from a field or focus stop, not when
    // it moves along the buttons.
    if (keys.tab_clears_lit_button) take_default_button(ui_, keys.button_count);
  }
  focus_next_button(ui_, focus_.current_edit_field, focus_.current_button, keys.button_count);
  // Button 0 after the move means Tab went past the last button back to a field, which is then
  // drawn focused.
  if (focus_.current_button == 0) show_field(focus_.current_edit_field, true);
  return Step::stay;
}

Step ModalDialog::shift_tab() {
  // From a field or focus stop, Shift+Tab does nothing.
  if (focus_.current_button == 0) return Step::stay;
  focus_previous_button(ui_, focus_.current_edit_field, focus_.current_button, keys.button_count);
  if (focus_.current_button == 0) show_field(focus_.current_edit_field, true);
  return Step::stay;
}

Step ModalDialog::arrow(DialogEvent event) {
  const int count = keys.arrow_ring ? keys.arrow_ring() : 0;
  if (count == 0 || !focus_.on_field()) return Step::stay;
  const int field = focus_.current_edit_field;
  if (!may_leave(field, event)) return Step::stay;
  show_field(field, false);
  // With arrow_ring() returning 3, Down from field 3 gives 4, which wraps to 1; Up from field 1
  // gives 0, which wraps to 3.
  int next = field + (event == DialogEvent::up ? -1 : 1);
  if (next < 1) next = count;
  if (next > count) next = 1;
  focus_.current_edit_field = next;
  show_field(next, true);
  return Step::stay;
}

bool ModalDialog::may_leave(int field, DialogEvent by) const {
  // Without a may_leave hook every field may be left.
  return !keys.may_leave || keys.may_leave(field, by);
}

void ModalDialog::show_field(int field, bool focused) const {
  if (keys.show_field) keys.show_field(field, focused);
}

}  // namespace ui
