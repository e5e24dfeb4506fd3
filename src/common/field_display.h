// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of one value or one label of an editor window, in normal colours or in inverse
// video for the field that has the focus, and the channel check messages.
#pragma once

#include "app/app.h"
#include "channel/channel_checks.h"
#include "ui/toolkit.h"

namespace common {

// How a value or a label is drawn: normally, or in inverse video while it has the focus.
enum class FieldMode { normal, focused };

// Erases width + 3 columns at (row, col) of the current window,
// then prints field_value_text(kind, width, code, real_value) there.
void show_field_value(ui::Toolkit& ui, FieldMode mode, int kind, int row, int col, int width,
                      int code, double real_value);

// Reprints the label words of a field of editor window `dialog` (see channel::field_label). The
// tone types choose the words of CHANNEL DATA fields 14 and 15; other windows ignore them.
void show_field_label(app::App& app, FieldMode mode, int dialog, int field, int rx_tone_type = 1,
                      int tx_tone_type = 1);

// Shows a failed channel check with the words and box of channel::channel_problem_message: a
// missing-code reminder through show_message, any other as an alert box with the single button
// "OK". `emergency_code_box_row`: see channel/channel_problem_messages.h.
void show_channel_problem(app::App& app, const channel::ChannelProblem& problem,
                          int emergency_code_box_row);

}  // namespace common
