// SPDX-License-Identifier: GPL-3.0-or-later
// Focus moves between the fields and push buttons of a dialog.
#include "ui/dialog_helpers.h"

namespace ui {

int take_default_button(Toolkit& toolkit, int button_count) {
  for (int b = 1; b <= button_count; ++b) {
    if (toolkit.button_state(b) == 2) {
      toolkit.set_button_state(b, 1);
      return b;
    }
  }
  return button_count + 1;
}

void focus_next_button(Toolkit& toolkit, int& current_edit_field, int& current_button,
                       int button_count) {
  if (current_button == 0) {
    toolkit.set_button_state(1, 2);
    current_edit_field = 0;
    current_button = 1;
  } else if (current_button < button_count) {
    toolkit.set_button_state(current_button, 1);
    toolkit.set_button_state(current_button + 1, 2);
    ++current_button;
  } else {
    // From the last button the focus returns to the first field; button 1 is again the one
    // Enter activates (the last one is cleared first, so that a single button stays lit).
    toolkit.set_button_state(current_button, 1);
    toolkit.set_button_state(1, 2);
    current_edit_field = 1;
    current_button = 0;
  }
}

void focus_previous_button(Toolkit& toolkit, int& current_edit_field, int& current_button,
                           int button_count) {
  (void)button_count;
  if (current_button == 0) return;
  if (current_button == 1) {
    current_edit_field = 1;
    current_button = 0;
  } else {
    toolkit.set_button_state(current_button, 1);
    toolkit.set_button_state(current_button - 1, 2);
    --current_button;
  }
}

}  // namespace ui
