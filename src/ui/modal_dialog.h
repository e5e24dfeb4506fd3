// SPDX-License-Identifier: GPL-3.0-or-later
// The one loop of every modal dialog: it waits with run_dialog and hands each event to the
// dialog's key table, whose focus moves, Esc, Enter and clicks the loop provides.
#pragma once

#include <functional>
#include <map>

#include "ui/toolkit.h"

namespace ui {

// The focus of a dialog: a push button, or (with button 0) an edit field or focus stop.
struct DialogFocus {
  int current_button = 0;
  int current_edit_field = 0;
  bool on_field() const { return current_button == 0 && current_edit_field != 0; }
};

// What the focused place takes, as run_dialog is told it.
struct FieldInput {
  InputType type = InputType::none;
  int decimal_position = 0;
};

// What a handler tells the loop: wait for the next event, or close the dialog.
enum class Step { stay, close };

using KeyHandler = std::function<Step(DialogEvent event)>;

// A dialog's key table. The loop's own entries, used where `own` has none:
// - Esc closes (Cancel).
// - Enter presses the lit push button (0 when none is lit); a click presses the one clicked.
// - A click on a field moves the focus there, once the field left may be left.
// - Tab: from a field (which may_leave must let go) to push button 1, then along the push
//   buttons 1..button_count and from the last back to field 1. Shift+Tab goes back along
//   the buttons and from button 1 to field 1; from a field it does nothing.
// - Up and Down move through fields 1..arrow_ring(), wrapping, when a field has the focus.
// - Ctrl-Z and Ctrl-Y (undo, redo) beep.
// Every other event does nothing unless `own` has an entry for it.
struct DialogKeys {
  int button_count = 0;
  // run_dialog's input for the focus; none when not given.
  std::function<FieldInput(const DialogFocus& focus)> input;
  // Enter (how == enter) or a click (how == button_click) chose `button`.
  std::function<Step(int button, DialogEvent how)> press;
  // Whether Tab from a field first takes the light off the lit push button.
  bool tab_clears_lit_button = false;
  // How many fields Up and Down move through; not given: the arrows do not move the focus.
  std::function<int()> arrow_ring;
  // Asked before the focus leaves `field` by `by` (Tab, Up, Down, a click on a field); false
  // keeps it there (the dialog has said why). Not given: a field may always be left.
  std::function<bool(int field, DialogEvent by)> may_leave;
  // Draws a field as the focus leaves it (focused false) or arrives (true).
  std::function<void(int field, bool focused)> show_field;
  // Brings the window up to date before each wait.
  std::function<void()> before_wait;
  // The dialog's own entries; each replaces the loop's for its event.
  std::map<DialogEvent, KeyHandler> own;
};

// Runs the dialog open in the current window until a handler closes it. `focus` is the
// dialog's focus, kept by the caller (in App's focus pairs for the program's windows).
class ModalDialog {
 public:
  ModalDialog(Toolkit& ui, DialogFocus& focus) : ui_(ui), focus_(focus) {}

  DialogKeys keys;

  void run();
  // The loop's own entry for `event`, for a dialog entry that adds to it.
  Step standard(DialogEvent event);

 private:
  // The push button Enter presses: the first of 1..button_count in state 2, 0 when none.
  int lit_button() const;
  Step press(int button, DialogEvent how);
  Step click_field(int clicked);
  Step tab();
  Step shift_tab();
  Step arrow(DialogEvent event);
  bool may_leave(int field, DialogEvent by) const;
  void show_field(int field, bool focused) const;

  Toolkit& ui_;
  DialogFocus& focus_;
};

}  // namespace ui
