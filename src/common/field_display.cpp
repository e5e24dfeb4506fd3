// SPDX-License-Identifier: GPL-3.0-or-later
// Values and labels of the editor windows, and the channel check messages.
#include "common/field_display.h"

#include <algorithm>
#include <string>

#include "channel/channel_problem_messages.h"
#include "channel/field_labels.h"
#include "common/show_message.h"
#include "model/value_lists.h"

namespace common {

namespace {

// Every editor window is a dialog window: black text on light grey. Inverse video swaps them.
constexpr int text_fore = 0;
constexpr int text_back = 7;

}  // namespace

void show_field_value(ui::Toolkit& ui, FieldMode mode, int kind, int row, int col, int width,
                      int code, double real_value) {
  // The mouse pointer is hidden while the window is written and shown again afterwards.
  ui.hide_mouse();
  ui.window_locate(row, col);
  // The old value is first blanked over width + 3 columns (never fewer than none), then the new
  // text prints in the same place: a width of 3 clears 6 columns.
  ui.window_print(ui::PrintMode::wrap,
                  std::string(static_cast<std::size_t>(std::max(width + 3, 0)), ' '));
  ui.window_locate(row, col);
  // Focused values print in inverse video by swapping the two colours, which are restored
  // afterwards.
  if (mode == FieldMode::focused) ui.window_color(text_back, text_fore);
  ui.window_print(ui::PrintMode::wrap, model::field_value_text(kind, width, code, real_value));
  if (mode == FieldMode::focused) ui.window_color(text_fore, text_back);
  ui.show_mouse();
}

void show_field_label(app::App& app, FieldMode mode, int dialog, int field, int rx_tone_type,
                      int tx_tone_type) {
  const channel::FieldLabel label =
      channel::field_label(dialog, field, app.data.radio_model, rx_tone_type, tx_tone_type);
  // A field whose label has no words (the model and tone types are passed in to decide) draws
  // nothing and leaves the mouse alone.
  if (label.words.empty()) return;
  app.ui.hide_mouse();
  if (mode == FieldMode::focused) app.ui.window_color(text_back, text_fore);
  app.ui.window_locate(label.row, label.col);
  app.ui.window_print(
      label.print == channel::LabelPrint::wrap ? ui::PrintMode::wrap : ui::PrintMode::cut,
      label.words);
  if (mode == FieldMode::focused) app.ui.window_color(text_fore, text_back);
  app.ui.show_mouse();
}

void show_channel_problem(app::App& app, const channel::ChannelProblem& problem,
                          int emergency_code_box_row) {
  const channel::ChannelProblemMessage message =
      channel::channel_problem_message(problem, emergency_code_box_row);
  // A problem with a shared message shows it through show_message; the others get an OK alert box
  // at the position the message gives, which can depend on emergency_code_box_row.
  if (message.shared_message) {
    show_message(app, *message.shared_message);
    return;
  }
  app.ui.alert_box(ui::AlertStyle::centred, message.text,
                   ui::Rect{.top = message.box.row1,
                            .left = message.box.col1,
                            .bottom = message.box.row2,
                            .right = message.box.col2},
                   "OK");
}

}  // namespace common
