// SPDX-License-Identifier: GPL-3.0-or-later
// The COMMON DATA window. Every row is a focus stop that takes no typing; values move with
// Space or "+"/"-", so nothing here can be invalid. The VR580 has an extra first row for
// the battery saver; the PRI CH Delay Time row is there only while Dual Watch Pause is on
// the busy channel.
#include "common/common_data_window.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "app/change_step.h"
#include "channel/field_labels.h"
#include "common/battery_save_window.h"
#include "common/dtmf_window.h"
#include "common/field_display.h"
#include "common/stepped_dialog.h"
#include "common/time_out_timer_window.h"
#include "common/value_steps.h"
#include "model/value_lists.h"

namespace common {

namespace {

// Handle 1 is this window; the DTMF window it opens from its EDIT mark uses handle 2, so both can
// be open at once.
constexpr int window_handle = 1;
// Labels start at label_col, each row's value and focus stop at value_col, and an EDIT mark at
// edit_col, right of the value areas of the rows that have one.
constexpr int label_col = 3;
constexpr int value_col = 33;
constexpr int edit_col = 41;

// Indexes into row_layouts, in screen order. row_battery_save is a stop only on the VR580; on
// other models the stops start at row_time_out_timer (see stop_of).
enum RowName : int {
  row_battery_save,
  row_time_out_timer,
  row_scan_resume_time,
  row_tx_scan_clear,
  row_ctcss_reverse_burst,
  row_dtmf,
  row_dual_watch_pause,
  row_pri_ch_delay_time,
};

// One row of the window: its label text with the key hint, the length of its focus stop, the
// display kind handed to show_field_value, and the value width.
struct RowLayout {
  std::string_view label;
  int stop_length;
  int kind;
  int width;      // value area less 3
  // EDIT stops are numbered 10 to 12, above the highest row stop (8 on the VR580), so a stop
  // number alone tells a row from an EDIT mark.
  int edit_stop;  // the EDIT stop that opens this row's sub-window, 0 when none
};

// The two real-number rows carry "sec." inside the label, past the value area, so printing the
// label also prints the unit.
constexpr std::array<RowLayout, 8> row_layouts{{
    {.label = "Battery Save Timer  [space] :",
     .stop_length = 5,
     .kind = model::kind_off_on,
     .width = 3,
     .edit_stop = 10},
    {.label = "Time Out Timer      [space] :",
     .stop_length = 5,
     .kind = model::kind_off_on,
     .width = 3,
     .edit_stop = 11},
    {.label = "Scan Resume Time      [+/-] :         sec.",
     .stop_length = 6,
     .kind = model::kind_real_number,
     .width = 4,
     .edit_stop = 0},
    {.label = "TX Scan Clear       [space] :",
     .stop_length = 5,
     .kind = model::kind_off_on,
     .width = 3,
     .edit_stop = 0},
    {.label = "CTCSS Reverse Burst [space] :",
     .stop_length = 5,
     .kind = model::kind_off_on,
     .width = 3,
     .edit_stop = 0},
    {.label = "DTMF                        :",
     .stop_length = 5,
     .kind = model::kind_arrow,
     .width = 3,
     .edit_stop = 12},
    {.label = "Dual Watch Pause    [space] :",
     .stop_length = 9,
     .kind = model::kind_dual_watch_pause,
     .width = 8,
     .edit_stop = 0},
    {.label = "PRI CH Delay Time     [+/-] :         sec.",
     .stop_length = 6,
     .kind = model::kind_real_number,
     .width = 5,
     .edit_stop = 0},
}};

// The eight fields the window edits on a copy; the sub-windows write their own fields
// straight into the common data and are not part of it.
struct WorkingCopy {
  // The int16 fields hold list codes; toggle flips them between 1 and 2, and the value 2 is what
  // brings up an EDIT mark or the PRI CH row.
  std::int16_t battery_save;
  std::int16_t time_out_timer;
  double scan_resume_time;
  std::int16_t tx_scan_clear;
  std::int16_t ctcss_reverse_burst;
  std::int16_t dtmf;
  std::int16_t dual_watch_pause;
  double pri_ch_delay_time;
};

class CommonDataWindow {
 public:
  // first_row_ fixes the stop numbering for the life of the window: on the VR580 the battery saver
  // row is stop 1, on other models Time Out Timer is.
  explicit CommonDataWindow(app::App& app)
      : app_(app),
        ui_(app.ui),
        first_row_(app.data.radio_model == model::model_vr580 ? row_battery_save
                                                              : row_time_out_timer) {
    // The working copy starts from the stored common data; nothing reaches app.data until store
    // runs on OK.
    const model::CommonData& c = app.data.common;
    work_ = {c.battery_save,        c.time_out_timer, c.scan_resume_time, c.tx_scan_clear,
             c.ctcss_reverse_burst, c.dtmf,           c.dual_watch_pause, c.pri_ch_delay_time};
  }

  void run();

 private:
  // Rows and stops convert through first_row_: on a model other than the VR580 (first_row_ 1),
  // Dual Watch Pause (row 6) is stop 6; on the VR580 (first_row_ 0) it is stop 7.
  int stop_of(int row) const { return row - first_row_ + 1; }
  int row_of(int stop) const { return stop - 1 + first_row_; }
  // Window row 0 carries the title, so stop 1 sits on window row 2.
  int window_row(int stop) const { return stop + 1; }
  int last_row() const { return pri_row_shown_ ? row_pri_ch_delay_time : row_dual_watch_pause; }
  // Gives 6 or 7 stops on other models and 7 or 8 on the VR580, depending on pri_row_shown_.
  int stop_count() const { return stop_of(last_row()); }

  bool edit_stop_present(int edit_stop) const;
  int owner_stop(int edit_stop) const;
  void show_value(FieldMode mode, int stop);
  void show_stop(FieldMode mode, int stop);
  void open_edit_stop(int edit_stop);
  void open_window();
  void toggle(int stop);
  void step(int stop, ui::DialogEvent event);
  void run_edit_stop(int edit_stop, int focused_stop);
  ui::Step row_key(ui::DialogEvent event);
  void store();

  app::App& app_;
  ui::Toolkit& ui_;
  const int first_row_;
  WorkingCopy work_{};
  bool pri_row_shown_ = false;
};

bool CommonDataWindow::edit_stop_present(int edit_stop) const {
  // clang-format off
  switch (edit_stop) {
    // An EDIT mark exists only while its row holds 2; mark 10 also needs the battery saver row,
    // which only the VR580 has.
    case 10: return first_row_ == row_battery_save && work_.battery_save == 2;
    case 11: return work_.time_out_timer == 2;
    case 12: return work_.dtmf == 2;
    default: return false;
  }
  // clang-format on
}

// Gives the row stop an EDIT mark sits beside; any mark other than 10 or 11 falls to the DTMF row.
int CommonDataWindow::owner_stop(int edit_stop) const {
  // clang-format off
  switch (edit_stop) {
    case 10: return stop_of(row_battery_save);
    case 11: return stop_of(row_time_out_timer);
    default: return stop_of(row_dtmf);
  }
  // clang-format on
}

void CommonDataWindow::show_value(FieldMode mode, int stop) {
  // Takes row stops only: an EDIT stop such as 10 would give row 10, past the eight layouts;
  // show_stop keeps EDIT stops away from here.
  const int row = row_of(stop);
  const RowLayout& layout = row_layouts[static_cast<std::size_t>(row)];
  int code = 0;
  double real = 0.0;
  // clang-format off
  switch (row) {
    case row_battery_save: code = work_.battery_save; break;
    case row_time_out_timer: code = work_.time_out_timer; break;
    case row_scan_resume_time: real = work_.scan_resume_time; break;
    case row_tx_scan_clear: code = work_.tx_scan_clear; break;
    case row_ctcss_reverse_burst: code = work_.ctcss_reverse_burst; break;
    case row_dtmf: code = work_.dtmf; break;
    case row_dual_watch_pause: code = work_.dual_watch_pause; break;
    default: real = work_.pri_ch_delay_time; break;
  }
  // clang-format on
  show_field_value(ui_, mode, layout.kind, window_row(stop), value_col, layout.width, code, real);
}

// A row shows its focus on the label words and the value; an EDIT stop on its "EDIT".
void CommonDataWindow::show_stop(FieldMode mode, int stop) {
  show_field_label(app_, mode, channel::dialog_common_data, stop);
  // Stops above stop_count are EDIT marks, which have a label but no value area.
  if (stop <= stop_count()) show_value(mode, stop);
}

void CommonDataWindow::open_edit_stop(int edit_stop) {
  const int row = window_row(owner_stop(edit_stop));
  // The mark takes its owner's window row, with a focus stop 4 wide, the width of the word EDIT
  // printed over it.
  ui_.open_edit_field(edit_stop, " ", row, edit_col, 0, 0, 4, 4);
  ui_.window_locate(row, edit_col);
  ui_.window_print(ui::PrintMode::cut, "EDIT");
}

void CommonDataWindow::open_window() {
  ui_.open_window(window_handle, ui::Rect{.top = 6, .left = 3, .bottom = 17, .right = 50});
  ui_.window_line(10);
  ui_.window_locate(0, 18);
  ui_.window_print(ui::PrintMode::cut, "COMMON DATA");
  // Must be set before the loops below, since stop_count reads it: a stored Dual Watch Pause of 2
  // opens the window with the PRI CH row.
  pri_row_shown_ = work_.dual_watch_pause == 2;
  for (int stop = 1; stop <= stop_count(); ++stop) {
    ui_.window_locate(window_row(stop), label_col);
    ui_.window_print(ui::PrintMode::cut, row_layouts[static_cast<std::size_t>(row_of(stop))].label);
  }
  for (int stop = 1; stop <= stop_count(); ++stop) {
    const int length = row_layouts[static_cast<std::size_t>(row_of(stop))].stop_length;
    ui_.open_edit_field(stop, " ", window_row(stop), value_col, 0, 0, length, length);
  }
  // The EDIT stops open after the row stops, each only if its row already holds 2 when the window
  // opens.
  for (int edit_stop = 10; edit_stop <= 12; ++edit_stop) {
    if (edit_stop_present(edit_stop)) open_edit_stop(edit_stop);
  }
  ui_.open_button(1, 2, "OK", ui::Rect{.top = 11, .left = 7}, ui::ButtonKind::push);
  ui_.open_button(2, 1, "Cancel", ui::Rect{.top = 11, .left = 18}, ui::ButtonKind::push);
  ui_.open_button(3, 1, "Help", ui::Rect{.top = 11, .left = 33}, ui::ButtonKind::push);
  // Values are drawn once every field is open, all unfocused; run then focuses stop 1.
  for (int stop = 1; stop <= stop_count(); ++stop) show_value(FieldMode::normal, stop);
}

void CommonDataWindow::toggle(int stop) {
  // Any value other than 1 becomes 1 here, so a stored 0 switches to 1, not 2.
  const int row = row_of(stop);
  std::int16_t* value = nullptr;
  // clang-format off
  switch (row) {
    case row_battery_save: value = &work_.battery_save; break;
    case row_time_out_timer: value = &work_.time_out_timer; break;
    case row_tx_scan_clear: value = &work_.tx_scan_clear; break;
    case row_ctcss_reverse_burst: value = &work_.ctcss_reverse_burst; break;
    case row_dual_watch_pause: value = &work_.dual_watch_pause; break;
    default: return;  // the DTMF row and the numbers
  }
  // clang-format on
  *value = *value == 1 ? 2 : 1;
  show_stop(FieldMode::focused, stop);

  // Switching a row to 2 opens its EDIT mark and runs the sub-window at once; switching it back
  // blanks the mark and closes its stop, so the open fields match edit_stop_present.
  const int edit_stop = row_layouts[static_cast<std::size_t>(row)].edit_stop;
  if (edit_stop != 0) {
    if (*value == 2) {
      open_edit_stop(edit_stop);
      run_edit_stop(edit_stop, stop);
    } else {
      ui_.window_locate(window_row(stop), edit_col);
      ui_.window_print(ui::PrintMode::cut, "     ");
      ui_.close_edit_field(edit_stop);
    }
  } else if (row == row_dual_watch_pause) {
    // A value other than 1 or 2 from a file shows no PRI CH row; the row comes and goes
    // only with a real change, so the stop count always matches the rows on screen.
    const bool show_pri_row = *value == 2;
    if (show_pri_row == pri_row_shown_) return;
    // The PRI CH row is always the last stop, so adding or removing it shifts no other stop
    // number.
    const int pri_stop = stop_of(row_pri_ch_delay_time);
    if (show_pri_row) {
      pri_row_shown_ = true;
      const RowLayout& layout = row_layouts[row_pri_ch_delay_time];
      ui_.window_locate(window_row(pri_stop), label_col);
      ui_.window_print(ui::PrintMode::cut, layout.label);
      ui_.open_edit_field(pri_stop, " ", window_row(pri_stop), value_col, 0, 0, layout.stop_length,
                          layout.stop_length);
      show_value(FieldMode::normal, pri_stop);
    } else {
      pri_row_shown_ = false;
      ui_.close_edit_field(pri_stop);
      ui_.window_locate(window_row(pri_stop), label_col);
      // 43 blanks from label_col wipe the label and the value printed inside its width.
      ui_.window_print(ui::PrintMode::cut, std::string(43, ' '));
    }
  }
}

void CommonDataWindow::step(int stop, ui::DialogEvent event) {
  // Only the two real-number rows change, each by its own rule from value_steps; on any other row
  // "+" and "-" only redraw the row focused.
  const auto direction = event == ui::DialogEvent::plus ? StepDirection::up : StepDirection::down;
  const int row = row_of(stop);
  if (row == row_scan_resume_time)
    work_.scan_resume_time = step_value(work_.scan_resume_time, direction, scan_resume_time_rule);
  else if (row == row_pri_ch_delay_time)
    work_.pri_ch_delay_time =
        step_value(work_.pri_ch_delay_time, direction, pri_ch_delay_time_rule);
  show_stop(FieldMode::focused, stop);
}

// The sub-window runs with the EDIT mark focused; afterwards the focus is back on the row
// that owns it.
void CommonDataWindow::run_edit_stop(int edit_stop, int focused_stop) {
  // The COMMON DATA focus lives in focus_main; the DTMF window keeps its own in focus_sub, so this
  // one is unchanged when it returns.
  app::FocusPair& focus = app_.focus_main;
  // The row that asked for the sub-window is drawn unfocused first; a click passes 0, which skips
  // this.
  if (focused_stop >= 1 && focused_stop <= stop_count())
    show_value(FieldMode::normal, focused_stop);
  focus.current_button = 0;
  focus.current_edit_field = edit_stop;
  show_field_label(app_, FieldMode::focused, channel::dialog_common_data, edit_stop);
  // clang-format off
  switch (edit_stop) {
    case 10: edit_battery_save(app_); break;
    case 11: edit_time_out_timer(app_); break;
    default: edit_dtmf(app_); break;
  }
  // clang-format on
  show_field_label(app_, FieldMode::normal, channel::dialog_common_data, edit_stop);
  // Focus returns to the owning row, not to the EDIT mark, whatever way the sub-window ended.
  focus.current_edit_field = owner_stop(edit_stop);
  show_stop(FieldMode::focused, focus.current_edit_field);
}

void CommonDataWindow::store() {
  // All eight writes happen under this one ChangeStep.
  const app::ChangeStep step(app_, "Common data");
  model::CommonData& c = app_.data.common;
  c.battery_save = work_.battery_save;
  c.time_out_timer = work_.time_out_timer;
  c.scan_resume_time = work_.scan_resume_time;
  c.tx_scan_clear = work_.tx_scan_clear;
  c.ctcss_reverse_burst = work_.ctcss_reverse_burst;
  c.dtmf = work_.dtmf;
  c.dual_watch_pause = work_.dual_watch_pause;
  c.pri_ch_delay_time = work_.pri_ch_delay_time;
}

// Space, "+", "-" and Right act on the focused row; a click on an EDIT mark opens its
// sub-window.
ui::Step CommonDataWindow::row_key(ui::DialogEvent event) {
  const app::FocusPair& focus = app_.focus_main;
  const int stop = focus.current_edit_field;
  // Nothing happens while the focus is on a button or on an EDIT mark (a stop above stop_count).
  if (focus.current_button != 0 || stop > stop_count()) return ui::Step::stay;
  if (event == ui::DialogEvent::space) {
    toggle(stop);
  } else if (event == ui::DialogEvent::plus || event == ui::DialogEvent::minus) {
    step(stop, event);
  } else {
    // Right, the only other key routed here, runs the row's sub-window when its EDIT mark is
    // present.
    const int edit_stop = row_layouts[static_cast<std::size_t>(row_of(stop))].edit_stop;
    if (edit_stop != 0 && edit_stop_present(edit_stop)) run_edit_stop(edit_stop, stop);
  }
  return ui::Step::stay;
}

void CommonDataWindow::run() {
  open_window();
  app::FocusPair& focus = app_.focus_main;
  // Button 0 and field 1: the window opens with the focus on the first row stop.
  focus = {0, 1};
  const SteppedDialog dialog{
      .app = app_,
      .focus = focus,
      .help_context = HelpContext::common_data,
      .stop_count = [this] { return stop_count(); },
      .show_stop = [this](FieldMode mode, int stop) { show_stop(mode, stop); },
      .commit =
          [this](int) {
            // Returning true lets OK always close: no value in the working copy can fail a check.
            store();
            return true;
          },
  };
  show_stop(FieldMode::focused, 1);

  ui::ModalDialog loop(ui_, focus);
  // The stepped keys handle moving and the buttons; the own handlers below take Space, "+", "-",
  // Right and field clicks.
  loop.keys = stepped_keys(dialog);
  const ui::KeyHandler row = [this](ui::DialogEvent event) { return row_key(event); };
  loop.keys.own = {
      {ui::DialogEvent::space, row},
      {ui::DialogEvent::plus, row},
      {ui::DialogEvent::minus, row},
      {ui::DialogEvent::right, row},
      {ui::DialogEvent::field_click,
       [&](ui::DialogEvent event) {
         const ui::Step step = loop.standard(event);
         // The click is handled the standard way first; if it landed on an EDIT mark (stops from
         // 10 up), that mark's sub-window runs at once.
         if (focus.current_edit_field >= 10) run_edit_stop(focus.current_edit_field, 0);
         return step;
       }},
  };
  loop.run();
  ui_.close_window(window_handle);
}

}  // namespace

void edit_common_data(app::App& app) {
  CommonDataWindow(app).run();
}

}  // namespace common
