// SPDX-License-Identifier: GPL-3.0-or-later
// The DTMF window. Five stepped rows and, while ANI is sent at all, the typed ANI code.
// The code is checked when the user moves up or down from a row or chooses OK; Tab, clicks,
// Cancel and Esc never hold the user in the window.
#include "common/dtmf_window.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/change_step.h"
#include "channel/field_labels.h"
#include "common/field_display.h"
#include "common/stepped_dialog.h"
#include "common/value_steps.h"
#include "model/frequency_text.h"
#include "model/value_lists.h"

namespace common {

namespace {

// Handle 2 lets this window open over COMMON DATA, which uses handle 1.
constexpr int window_handle = 2;
constexpr int value_col = 34;
// The ANI code is stop 6, after the five stepped stops, on its own window row 8.
constexpr int ani_code_stop = 6;
constexpr int ani_code_row = 8;
constexpr int ani_code_col = 16;
constexpr int ani_code_length = 32;

enum Stop : int {
  stop_auto_ptt = 1,
  stop_first_delay = 2,
  stop_tone_on = 3,
  stop_tone_off = 4,
  stop_ani_transmit_timing = 5,
};

struct StopLayout {
  int row;
  int length;  // of the focus stop, and the value width
  int kind;
};

// Rows skip 4, which holds the "Dialing DTMF Timing" heading; the labels below print on rows 2 to
// 7 in order, so each one lands on its stop's row.
constexpr std::array<StopLayout, 5> stop_layouts{{
    {.row = 2, .length = 8, .kind = model::kind_disable_enable},
    {.row = 3, .length = 4, .kind = model::kind_whole_number},
    {.row = 5, .length = 4, .kind = model::kind_whole_number},
    {.row = 6, .length = 4, .kind = model::kind_whole_number},
    {.row = 7, .length = 10, .kind = model::kind_ani_transmit_timing},
}};

constexpr std::array<std::string_view, 6> labels{
    "Auto PTT           [space]   :",
    "First Delay          [+/-]   :        msec.",
    "Dialing DTMF Timing",
    "     Tone On         [+/-]   :        msec.",
    "     Tone Off        [+/-]   :        msec.",
    "ANI Transmit Timing  [+/-]   :",
};
constexpr std::string_view ani_code_label = "ANI code  : ";

class DtmfWindow {
 public:
  // The working values start from the stored common data and reach it again only in commit.
  explicit DtmfWindow(app::App& app) : app_(app), ui_(app.ui) {
    const model::CommonData& c = app.data.common;
    auto_ptt_ = c.auto_ptt;
    first_delay_ = c.first_delay;
    tone_on_ = c.dtmf_tone_on;
    tone_off_ = c.dtmf_tone_off;
    ani_transmit_timing_ = c.ani_transmit_timing;
    ani_code_ = c.ani_code;
  }

  void run();

 private:
  // The code row is open exactly while ANI Transmit Timing is not 1; open_window and step keep the
  // two in line.
  bool ani_row_exists() const { return ani_code_open_; }
  int stop_count() const { return ani_code_open_ ? 6 : 5; }
  int code_of(int stop) const;
  void show_value(FieldMode mode, int stop);
  void show_stop(FieldMode mode, int stop);
  void open_ani_code_row();
  void close_ani_code_row();
  bool ani_code_valid();
  bool commit(int focused_stop);
  void step(int stop, ui::DialogEvent event);
  void open_window();
  ui::Step row_key(ui::DialogEvent event);

  app::App& app_;
  ui::Toolkit& ui_;
  int auto_ptt_ = 1;
  int first_delay_ = 500;
  int tone_on_ = 160;
  int tone_off_ = 80;
  int ani_transmit_timing_ = 1;
  std::string ani_code_;  // the text of the last check (on entry: the stored code)
  bool ani_code_open_ = false;
};

int DtmfWindow::code_of(int stop) const {
  // clang-format off
  switch (stop) {
    case stop_auto_ptt: return auto_ptt_;
    case stop_first_delay: return first_delay_;
    case stop_tone_on: return tone_on_;
    case stop_tone_off: return tone_off_;
    default: return ani_transmit_timing_;
  }
  // clang-format on
}

void DtmfWindow::show_value(FieldMode mode, int stop) {
  // stop - 1 indexes stop_layouts, so only stops 1 to 5 may come here; show_stop keeps the ANI
  // code away.
  const StopLayout& layout = stop_layouts[static_cast<std::size_t>(stop - 1)];
  show_field_value(ui_, mode, layout.kind, layout.row, value_col, layout.length, code_of(stop),
                   0.0);
}

// The ANI code field shows its own text; only its label words change.
void DtmfWindow::show_stop(FieldMode mode, int stop) {
  show_field_label(app_, mode, channel::dialog_dtmf, stop);
  if (stop < ani_code_stop) show_value(mode, stop);
}

void DtmfWindow::open_ani_code_row() {
  ui_.window_locate(ani_code_row, 3);
  ui_.window_print(ui::PrintMode::cut, ani_code_label);
  ui_.open_edit_field(ani_code_stop, ani_code_, ani_code_row, ani_code_col, 0, 0, ani_code_length,
                      ani_code_length);
  ani_code_open_ = true;
}

// Text typed since the last check is dropped with the field; it reopens with the checked
// code.
void DtmfWindow::close_ani_code_row() {
  ui_.close_edit_field(ani_code_stop);
  ui_.window_locate(ani_code_row, 3);
  // 46 blanks from column 3 wipe the label and the 32-character field after it.
  ui_.window_print(ui::PrintMode::cut, std::string(46, ' '));
  ani_code_open_ = false;
}

bool DtmfWindow::ani_code_valid() {
  // The field text is kept in ani_code_ even when it fails, so a later check or commit sees what
  // the user typed.
  ani_code_ = ui_.edit_field_text(ani_code_stop);
  // code_has_bad_char returns 0 when every character is allowed; any other result brings up the
  // alert.
  if (model::code_has_bad_char(ani_code_) == 0) return true;
  ui_.alert_box(ui::AlertStyle::centred,
                "Invalid ANI Code|ANI code should only contain 0-9, A-D, *, #|",
                ui::Rect{.top = 17, .left = 30, .bottom = 21, .right = 77}, "OK");
  return false;
}

// OK: a bad ANI code keeps the window open with the focus in the code field.
bool DtmfWindow::commit(int focused_stop) {
  // With the code row closed (ANI Transmit Timing 1) there is nothing to check, and the code last
  // checked, or the stored one, is written back.
  if (ani_row_exists() && !ani_code_valid()) {
    ui_.set_button_state(1, 2);
    if (focused_stop != 0) show_stop(FieldMode::normal, focused_stop);
    // The focus moves to the code field so the user can correct it; returning false keeps the
    // window open.
    app_.focus_sub = {0, ani_code_stop};
    show_stop(FieldMode::focused, ani_code_stop);
    return false;
  }
  const app::ChangeStep step(app_, "DTMF");
  model::CommonData& c = app_.data.common;
  // The int working values are narrowed to the int16 fields of the common data.
  c.auto_ptt = static_cast<std::int16_t>(auto_ptt_);
  c.first_delay = static_cast<std::int16_t>(first_delay_);
  c.dtmf_tone_on = static_cast<std::int16_t>(tone_on_);
  c.dtmf_tone_off = static_cast<std::int16_t>(tone_off_);
  c.ani_transmit_timing = static_cast<std::int16_t>(ani_transmit_timing_);
  c.ani_code = ani_code_;
  return true;
}

void DtmfWindow::step(int stop, ui::DialogEvent event) {
  const auto direction = event == ui::DialogEvent::plus ? StepDirection::up : StepDirection::down;
  switch (stop) {
    case stop_first_delay:
      first_delay_ = static_cast<int>(step_value(first_delay_, direction, first_delay_rule));
      break;
    // Tone On and Tone Off are paired: after one steps, the other takes the value its matching
    // function gives and is redrawn unfocused when that changes it.
    case stop_tone_on: {
      tone_on_ = step_tone_on(tone_on_, direction);
      const int matching = tone_off_matching(tone_on_, tone_off_);
      if (matching != tone_off_) {
        tone_off_ = matching;
        show_value(FieldMode::normal, stop_tone_off);
      }
      break;
    }
    case stop_tone_off: {
      tone_off_ = step_tone_off(tone_off_, direction);
      const int matching = tone_on_matching(tone_off_, tone_on_);
      if (matching != tone_on_) {
        tone_on_ = matching;
        show_value(FieldMode::normal, stop_tone_on);
      }
      break;
    }
    case stop_ani_transmit_timing:
      // The row opens before the step when leaving 1 and closes after it when landing on 1, so it
      // is open exactly while the value is not 1; a step from 1 that gives 1 again opens and
      // closes it at once.
      if (ani_transmit_timing_ == 1) open_ani_code_row();
      ani_transmit_timing_ =
          static_cast<int>(step_value(ani_transmit_timing_, direction, ani_transmit_timing_rule));
      if (ani_transmit_timing_ == 1) close_ani_code_row();
      break;
    default:
      return;  // Auto PTT and the ANI code do not step
  }
  // The stepped row is redrawn focused last, after any partner value.
  show_value(FieldMode::focused, stop);
}

void DtmfWindow::open_window() {
  // On the VR580 the window starts one row lower, at row 14.
  const int row1 = app_.data.radio_model == model::model_vr580 ? 14 : 13;
  ui_.open_window(window_handle,
                  ui::Rect{.top = row1, .left = 25, .bottom = row1 + 9, .right = 78});
  ui_.window_line(9);
  ui_.window_locate(0, 23);
  ui_.window_print(ui::PrintMode::cut, "DTMF");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    ui_.window_locate(static_cast<int>(i) + 2, 3);
    ui_.window_print(ui::PrintMode::cut, labels[i]);
  }
  // Only the five stepped stops open here; the code stop follows only when ANI Transmit Timing is
  // not 1.
  for (int stop = 1; stop <= 5; ++stop) {
    const StopLayout& layout = stop_layouts[static_cast<std::size_t>(stop - 1)];
    ui_.open_edit_field(stop, " ", layout.row, value_col, 0, 0, layout.length, layout.length);
  }
  if (ani_transmit_timing_ != 1) open_ani_code_row();
  ui_.open_button(1, 2, "OK", ui::Rect{.top = 10, .left = 7}, ui::ButtonKind::push);
  ui_.open_button(2, 1, "Cancel", ui::Rect{.top = 10, .left = 20}, ui::ButtonKind::push);
  ui_.open_button(3, 1, "Help", ui::Rect{.top = 10, .left = 37}, ui::ButtonKind::push);
  for (int stop = 1; stop <= 5; ++stop) show_value(FieldMode::normal, stop);
}

// Space switches Auto PTT; "+" and "-" step the other rows. The ANI code takes typing.
ui::Step DtmfWindow::row_key(ui::DialogEvent event) {
  // focus_sub holds this window's focus, leaving focus_main with the COMMON DATA row that opened
  // it.
  const app::FocusPair& focus = app_.focus_sub;
  const int stop = focus.current_edit_field;
  // Buttons and the ANI code field (stop 6) are left alone here.
  if (focus.current_button != 0 || stop < 1 || stop >= ani_code_stop) return ui::Step::stay;
  // Space acts only on Auto PTT and flips it between 1 and 2; any other stored value becomes 1.
  if (event == ui::DialogEvent::space && stop == stop_auto_ptt) {
    auto_ptt_ = auto_ptt_ == 1 ? 2 : 1;
    show_value(FieldMode::focused, stop);
  } else if (event == ui::DialogEvent::plus || event == ui::DialogEvent::minus) {
    step(stop, event);
  }
  return ui::Step::stay;
}

void DtmfWindow::run() {
  open_window();
  app::FocusPair& focus = app_.focus_sub;
  // Button 0 and field 1: the focus starts on Auto PTT.
  focus = {0, 1};
  const SteppedDialog dialog{
      .app = app_,
      .focus = focus,
      .help_context = HelpContext::dtmf,
      .stop_count = [this] { return stop_count(); },
      .show_stop = [this](FieldMode mode, int stop) { show_stop(mode, stop); },
      .commit = [this](int focused_stop) { return commit(focused_stop); },
      // The ANI code is checked when Up or Down leaves any row, not on Tab or a click.
      .may_move = [this] { return !ani_row_exists() || ani_code_valid(); },
  };
  show_stop(FieldMode::focused, 1);

  ui::ModalDialog loop(ui_, focus);
  loop.keys = stepped_keys(dialog);
  // The code field takes code input; every other stop takes the stepped dialog's input.
  loop.keys.input = [](const ui::DialogFocus& f) {
    return f.on_field() && f.current_edit_field == ani_code_stop
               ? ui::FieldInput{ui::InputType::code}
               : stepped_input(f);
  };
  const ui::KeyHandler row = [this](ui::DialogEvent event) { return row_key(event); };
  loop.keys.own = {
      {ui::DialogEvent::space, row}, {ui::DialogEvent::plus, row}, {ui::DialogEvent::minus, row}};
  loop.run();
  ui_.close_window(window_handle);
}

}  // namespace

void edit_dtmf(app::App& app) {
  DtmfWindow(app).run();
}

}  // namespace common
