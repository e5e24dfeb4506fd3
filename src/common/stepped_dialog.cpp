// SPDX-License-Identifier: GPL-3.0-or-later
// Shared event handling of the stepped windows (COMMON DATA, BATTERY SAVE, TIME OUT TIMER,
// DTMF): buttons, Enter, Tab, Shift+Tab, Esc, clicks on stops, Up and Down.
#include "common/stepped_dialog.h"

#include "common/show_help.h"
#include "ui/dialog_helpers.h"

namespace common {

namespace {

constexpr int button_count = 3;
constexpr int ok_button = 1;
constexpr int cancel_button = 2;
constexpr int help_button = 3;

void show_help_page(SteppedDialog& dialog) {
  dialog.app.ui.set_button_state(help_button, 2);
  show_help(dialog.app, dialog.help_context);
}

DialogOutcome button_outcome(SteppedDialog& dialog, int button, int focused_stop) {
  // clang-format off
  switch (button) {
    case ok_button: return DialogOutcome::ok;
    case cancel_button: return DialogOutcome::cancel;
    case help_button:
      if (focused_stop != 0) dialog.show_stop(FieldMode::normal, focused_stop);
      dialog.focus.current_edit_field = 0;
      show_help_page(dialog);
      return DialogOutcome::handled;
    default: return DialogOutcome::handled;
  }
  // clang-format on
}

void move_in_ring(SteppedDialog& dialog, int delta) {
  int& stop = dialog.focus.current_edit_field;
  dialog.show_stop(FieldMode::normal, stop);
  stop += delta;
  if (stop < 1) stop = dialog.stop_count;
  if (stop > dialog.stop_count) stop = 1;
  dialog.show_stop(FieldMode::focused, stop);
}

}  // namespace

ui::InputType stepped_input_type(const app::FocusPair& focus) {
  return focus.current_button != 0 ? ui::InputType::none : ui::InputType::stepped;
}

DialogOutcome handle_dialog_event(SteppedDialog& dialog, ui::DialogEvent event,
                                  const app::FocusPair& before) {
  ui::Toolkit& ui = dialog.app.ui;
  app::FocusPair& focus = dialog.focus;
  const int focused_stop = before.current_button == 0 ? before.current_edit_field : 0;
  switch (event) {
    case ui::DialogEvent::button_click: {
      ui::take_default_button(ui, button_count);
      focus.current_button = ui.clicked_button();
      return button_outcome(dialog, focus.current_button, focused_stop);
    }
    case ui::DialogEvent::enter: {
      const int button = ui::take_default_button(ui, button_count);
      if (button == help_button) {
        if (dialog.enter_unfocuses_row && focused_stop != 0)
          dialog.show_stop(FieldMode::normal, focused_stop);
        show_help_page(dialog);
        return DialogOutcome::handled;
      }
      return button_outcome(dialog, button, focused_stop);
    }
    case ui::DialogEvent::field_click: {
      if (focused_stop != 0) dialog.show_stop(FieldMode::normal, focused_stop);
      focus.current_button = 0;
      focus.current_edit_field = ui.clicked_field();
      dialog.show_stop(FieldMode::focused, focus.current_edit_field);
      return DialogOutcome::handled;
    }
    case ui::DialogEvent::tab:
      if (focused_stop != 0) dialog.show_stop(FieldMode::normal, focused_stop);
      ui::focus_next_button(ui, focus.current_edit_field, focus.current_button, button_count);
      if (focus.current_button == 0) dialog.show_stop(FieldMode::focused, focus.current_edit_field);
      return DialogOutcome::handled;
    case ui::DialogEvent::shift_tab:
      if (focused_stop != 0) return DialogOutcome::handled;
      ui::focus_previous_button(ui, focus.current_edit_field, focus.current_button, button_count);
      if (focus.current_button == 0) dialog.show_stop(FieldMode::focused, focus.current_edit_field);
      return DialogOutcome::handled;
    case ui::DialogEvent::escape:
      return DialogOutcome::cancel;
    case ui::DialogEvent::up:
    case ui::DialogEvent::down:
      if (focused_stop == 0) return DialogOutcome::handled;
      if (dialog.may_move && !dialog.may_move()) return DialogOutcome::handled;
      move_in_ring(dialog, event == ui::DialogEvent::up ? -1 : 1);
      return DialogOutcome::handled;
    default:
      return DialogOutcome::not_handled;
  }
}

}  // namespace common
