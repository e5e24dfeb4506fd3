// SPDX-License-Identifier: GPL-3.0-or-later
// The window behind BATTERY SAVE and TIME OUT TIMER: every value moves only with "+" and
// "-" inside its range, so nothing the user does can be invalid.
#include "common/stepped_values_window.h"

#include <cmath>

#include "common/field_display.h"
#include "common/stepped_dialog.h"

namespace common {

namespace {

// The same handle is used to open the window and, after the event loop, to close it.
constexpr int window_handle = 2;
// Stop n sits on window row n + 1: its label, its edit field and its value all share that row.
constexpr int first_value_row = 2;

void show_value(app::App& app, const SteppedValuesLayout& layout, std::span<const double> values,
                FieldMode mode, int stop) {
  // Stops are numbered from 1, while rows and values are indexed from 0, hence stop - 1.
  const SteppedValueRow& row = layout.rows[static_cast<std::size_t>(stop - 1)];
  const double value = values[static_cast<std::size_t>(stop - 1)];
  // The value is passed both rounded to a whole code and as the real number, and the row's kind
  // chooses which one is displayed. std::lround rounds halves away from zero, so 2.5 shows as code
  // 3.
  show_field_value(app.ui, mode, row.kind, first_value_row + stop - 1, row.stop_col, row.width,
                   static_cast<int>(std::lround(value)), value);
}

void open_window(app::App& app, const SteppedValuesLayout& layout, std::span<const double> values) {
  ui::Toolkit& ui = app.ui;
  const int stop_count = static_cast<int>(layout.rows.size());
  ui.open_window(
      window_handle,
      ui::Rect{
          .top = layout.row1, .left = layout.col1, .bottom = layout.row2, .right = layout.col2});
  ui.window_line(layout.separator_row);
  ui.window_locate(0, layout.caption_col);
  ui.window_print(ui::PrintMode::cut, layout.caption);
  // All labels are printed first, then the edit fields are opened over the same rows. The fields
  // serve only as focus stops, each stop_length columns wide.
  for (int stop = 1; stop <= stop_count; ++stop) {
    ui.window_locate(first_value_row + stop - 1, 3);
    ui.window_print(ui::PrintMode::cut, layout.rows[static_cast<std::size_t>(stop - 1)].label);
  }
  for (int stop = 1; stop <= stop_count; ++stop) {
    const SteppedValueRow& row = layout.rows[static_cast<std::size_t>(stop - 1)];
    ui.open_edit_field(stop, " ", first_value_row + stop - 1, row.stop_col, 0, 0, row.stop_length,
                       row.stop_length);
  }
  // Buttons 1, 2 and 3 must keep the OK, Cancel and Help numbers that stepped_keys uses for its
  // press table.
  ui.open_button(1, 2, "OK", ui::Rect{.top = layout.button_row, .left = layout.ok_col},
                 ui::ButtonKind::push);
  ui.open_button(2, 1, "Cancel", ui::Rect{.top = layout.button_row, .left = layout.cancel_col},
                 ui::ButtonKind::push);
  ui.open_button(3, 1, "Help", ui::Rect{.top = layout.button_row, .left = layout.help_col},
                 ui::ButtonKind::push);
  // Every value is first drawn in normal mode; stop 1 is then redrawn focused below.
  for (int stop = 1; stop <= stop_count; ++stop)
    show_value(app, layout, values, FieldMode::normal, stop);
}

}  // namespace

bool run_stepped_values_window(app::App& app, const SteppedValuesLayout& layout,
                               std::span<double> values) {
  ui::Toolkit& ui = app.ui;
  open_window(app, layout, values);
  const int stop_count = static_cast<int>(layout.rows.size());
  app::FocusPair& focus = app.focus_sub;
  // The focus starts on edit field 1 with no button lit, which matches the focused drawing of stop
  // 1 further down.
  focus = {0, 1};
  bool committed = false;
  SteppedDialog dialog{.app = app,
                       .focus = focus,
                       .help_context = layout.help_context,
                       .stop_count = [stop_count] { return stop_count; },
                       .show_stop =
                           [&](FieldMode mode, int stop) {
                             show_field_label(app, mode, layout.label_dialog, stop);
                             show_value(app, layout, values, mode, stop);
                           },
                       .commit = [&committed](int) { return committed = true; },
                       .may_move = nullptr,
                       .enter_unfocuses_row = layout.enter_unfocuses_row};
  dialog.show_stop(FieldMode::focused, 1);

  ui::ModalDialog run(ui, focus);
  run.keys = stepped_keys(dialog);
  const ui::KeyHandler step = [&](ui::DialogEvent event) {
    // "+" and "-" do nothing while a button has the focus.
    if (focus.current_button != 0) return ui::Step::stay;
    const int stop = focus.current_edit_field;
    double& value = values[static_cast<std::size_t>(stop - 1)];
    // The value in the caller's span is changed in place at each step, even if the window is later
    // cancelled. step_value keeps it within the row's rule, so no check is needed on OK.
    value =
        step_value(value, event == ui::DialogEvent::plus ? StepDirection::up : StepDirection::down,
                   layout.rows[static_cast<std::size_t>(stop - 1)].rule);
    // The stop is redrawn, label and value, in focused mode so the new value shows at once.
    dialog.show_stop(FieldMode::focused, stop);
    return ui::Step::stay;
  };
  // "+" and "-" are added to the shared table of OK, Cancel, Help, Tab and Up/Down, and both keys
  // go through the same handler.
  run.keys.own = {{ui::DialogEvent::plus, step}, {ui::DialogEvent::minus, step}};
  run.run();
  // The window is closed however the loop ended, before the result is returned.
  ui.close_window(window_handle);
  return committed;
}

}  // namespace common
