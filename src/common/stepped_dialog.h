// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that the common data windows treat alike: their push buttons OK (1), Cancel (2)
// and Help (3), Enter, Tab, Shift+Tab, Esc, a click on a focus stop, and Up/Down.
#pragma once

#include <functional>

#include "app/app.h"
#include "common/field_display.h"
#include "common/help_pages.h"

namespace common {

enum class DialogOutcome {
  handled,      // the event was acted on; the loop goes on
  not_handled,  // the window's own event (Space, "+", "-", Right, ...)
  ok,           // OK was chosen; the window commits (or refuses) and closes
  cancel,       // Cancel or Esc: close without committing
};

struct SteppedDialog {
  app::App& app;
  app::FocusPair& focus;
  HelpContext help_context;
  int stop_count;  // stops 1..stop_count form the Up/Down ring
  // Shows focus stop `stop` with its label words and value, normally or focused.
  std::function<void(FieldMode mode, int stop)> show_stop;
  // Asked before Up and Down leave a stop; false keeps the focus where it is.
  std::function<bool()> may_move = nullptr;
  // BATTERY SAVE takes the inverse video off the focused row when Enter is pressed.
  bool enter_unfocuses_row = false;
};

// `event` is dialog_event() of the last run_dialog; `before` the focus it was called with
// (a click may already have moved the focus).
DialogOutcome handle_dialog_event(SteppedDialog& dialog, ui::DialogEvent event,
                                  const app::FocusPair& before);

// Run_dialog's input type for a stepped stop or a button.
ui::InputType stepped_input_type(const app::FocusPair& focus);

}  // namespace common
