// SPDX-License-Identifier: GPL-3.0-or-later
// The key table the stepped windows (COMMON DATA, BATTERY SAVE, TIME OUT TIMER, DTMF) share:
// their push buttons OK (1), Cancel (2) and Help (3) and a ring of focus stops.
#pragma once

#include <functional>

#include "app/app.h"
#include "common/field_display.h"
#include "common/help_pages.h"
#include "ui/modal_dialog.h"

namespace common {

struct SteppedDialog {
  app::App& app;
  app::FocusPair& focus;
  HelpContext help_context;
  // Stops 1..stop_count() form the Up/Down ring.
  std::function<int()> stop_count;
  // Shows focus stop `stop` with its label words and value, normally or focused.
  std::function<void(FieldMode mode, int stop)> show_stop;
  // OK, with the stop that had the focus (0: a button had it): true when the window closes.
  std::function<bool(int focused_stop)> commit;
  // Asked before Up and Down leave a stop; false keeps the focus where it is.
  std::function<bool()> may_move = nullptr;
  // BATTERY SAVE takes the inverse video off the focused row when Enter is pressed.
  bool enter_unfocuses_row = false;
};

// The shared entries: Enter and clicks on the buttons, Tab, Shift+Tab, Esc, clicks on stops,
// Up and Down. Each window adds its own (Space, "+", "-", Right) to the table. `dialog` must
// outlive the table.
ui::DialogKeys stepped_keys(const SteppedDialog& dialog);

// The input type of a focus stop (stepped) or a button (none).
ui::FieldInput stepped_input(const ui::DialogFocus& focus);

}  // namespace common
