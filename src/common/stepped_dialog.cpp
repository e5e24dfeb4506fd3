// SPDX-License-Identifier: GPL-3.0-or-later
// The shared key table of the stepped windows: OK, Cancel and Help, and the focus ring.
#include "common/stepped_dialog.h"

#include "common/show_help.h"
#include "ui/dialog_helpers.h"

namespace common {

namespace {

constexpr int button_count = 3;
constexpr int ok_button = 1;
constexpr int cancel_button = 2;
constexpr int help_button = 3;

void show_help_page(const SteppedDialog& dialog) {
  dialog.app.ui.set_button_state(help_button, 2);
  show_help(dialog.app, dialog.help_context);
}

// Enter leaves the focus where it is; a click puts it on the button.
ui::Step press(const SteppedDialog& dialog, int button, ui::DialogEvent how) {
  app::FocusPair& focus = dialog.focus;
  const int focused_stop = focus.on_field() ? focus.current_edit_field : 0;
  ui::take_default_button(dialog.app.ui, button_count);
  if (how == ui::DialogEvent::button_click) focus.current_button = button;
  switch (button) {
    case ok_button:
      return dialog.commit(focused_stop) ? ui::Step::close : ui::Step::stay;
    case cancel_button:
      return ui::Step::close;
    case help_button:
      if (focused_stop != 0 && (how == ui::DialogEvent::button_click || dialog.enter_unfocuses_row))
        dialog.show_stop(FieldMode::normal, focused_stop);
      if (how == ui::DialogEvent::button_click) focus.current_edit_field = 0;
      show_help_page(dialog);
      return ui::Step::stay;
    default:
      return ui::Step::stay;
  }
}

}  // namespace

ui::FieldInput stepped_input(const ui::DialogFocus& focus) {
  return {focus.current_button != 0 ? ui::InputType::none : ui::InputType::stepped};
}

ui::DialogKeys stepped_keys(const SteppedDialog& dialog) {
  ui::DialogKeys keys;
  keys.button_count = button_count;
  keys.input = stepped_input;
  keys.press = [&dialog](int button, ui::DialogEvent how) { return press(dialog, button, how); };
  keys.arrow_ring = dialog.stop_count;
  // Only Up and Down ask before they leave a stop.
  keys.may_leave = [&dialog](int, ui::DialogEvent by) {
    return (by != ui::DialogEvent::up && by != ui::DialogEvent::down) || !dialog.may_move ||
           dialog.may_move();
  };
  keys.show_field = [&dialog](int stop, bool focused) {
    dialog.show_stop(focused ? FieldMode::focused : FieldMode::normal, stop);
  };
  return keys;
}

}  // namespace common
