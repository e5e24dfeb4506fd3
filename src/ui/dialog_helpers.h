// SPDX-License-Identifier: GPL-3.0-or-later
// The three focus moves of the dialogs' Tab rings (ui::ModalDialog's own, and the channel
// editor's): which push button Enter activates, and Tab / Shift+Tab between the fields and
// the push buttons 1..button_count.
#pragma once

#include "ui/toolkit.h"

namespace ui {

// Clears the highlighted push button and returns its number; button_count + 1 when none.
int take_default_button(Toolkit& toolkit, int button_count);
void focus_next_button(Toolkit& toolkit, int& current_edit_field, int& current_button,
                       int button_count);
void focus_previous_button(Toolkit& toolkit, int& current_edit_field, int& current_button,
                           int button_count);

}  // namespace ui
