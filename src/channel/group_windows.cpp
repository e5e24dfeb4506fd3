// SPDX-License-Identifier: GPL-3.0-or-later
// The two layout windows and their key tables.
#include "channel/group_windows.h"

#include <string>
#include <vector>

#include "app/change_step.h"
#include "channel/field_labels.h"
#include "channel/group_layout.h"
#include "common/field_display.h"
#include "common/show_message.h"
#include "model/frequency_text.h"
#include "ui/modal_dialog.h"

namespace channel {

using common::FieldMode;
using common::show_field_label;

namespace {

constexpr int ok_button = 1;
constexpr int cancel_button = 2;

void open_dialog_window(app::App& app, int row1, int row2) {
  app.ui.open_window(1, ui::Rect{.top = row1, .left = 22, .bottom = row2, .right = 58});
}

// The value of a count field: its digits, 0 when it holds none.
int count_value(const std::string& text) {
  return static_cast<int>(model::frequency_value(text));
}

bool blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// A count's digits without the sign blank: "12".
std::string count_text(int count) {
  return std::to_string(count);
}

ui::FieldInput digits_on_fields(const ui::DialogFocus& focus) {
  return {focus.on_field() ? ui::InputType::digits : ui::InputType::none};
}

}  // namespace

void edit_group_count(app::App& app) {
  ui::Toolkit& ui = app.ui;
  open_dialog_window(app, 8, 12);
  ui.window_line(4);
  ui.window_locate(2, 4);
  ui.window_print(ui::PrintMode::wrap, "Number of groups [1..9]");
  ui.window_box(ui::Rect{.top = 1, .left = 30, .bottom = 3, .right = 32});
  ui.open_edit_field(1, count_text(app.data.group_count % 10), 2, 31, 0, 0, 1, 1);
  ui.open_button(ok_button, 2, "OK", ui::Rect{.top = 5, .left = 10}, ui::ButtonKind::push);
  ui.open_button(cancel_button, 1, "Cancel", ui::Rect{.top = 5, .left = 21}, ui::ButtonKind::push);

  app::FocusPair& f = app.focus_main;
  f = {0, 1};
  // Applies the typed count; the dialog stays open when it is refused.
  auto apply = [&]() {
    const std::string text = ui.edit_field_text(1);
    const app::ChangeStep step(app, "Number of groups");
    const int count = count_value(text);
    if (blank(text) || apply_group_count(app.data, count)) return ui::Step::close;
    // 0 is not a group count; a count of groups holding more than 200 channels is told.
    // Either is refused, and the user types again.
    if (count >= 1)
      common::show_message(app, common::Message::total_channels);
    else
      ui.beep();
    ui.set_button_state(ok_button, 2);
    ui.set_button_state(cancel_button, 1);
    f = {0, 1};
    return ui::Step::stay;
  };

  ui::ModalDialog dialog(ui, f);
  dialog.keys.button_count = 2;
  dialog.keys.input = digits_on_fields;
  dialog.keys.press = [&](int button, ui::DialogEvent how) {
    if (how == ui::DialogEvent::button_click) f = {button, 0};
    return button == ok_button ? apply() : ui::Step::close;
  };
  dialog.keys.tab_clears_lit_button = true;
  dialog.run();
  ui.close_window(1);
}

namespace {

// The "Number of channels in groups" window: one count field per group. A changed count is
// checked when Tab, Up, Down or a click leaves its field and when OK is chosen.
class ChannelCountsWindow {
 public:
  explicit ChannelCountsWindow(app::App& app)
      : app_(app), ui_(app.ui), f_(app.focus_main), n_(app.data.group_count) {}
  void run();

 private:
  void open_window();
  bool changed(int field) const {
    return ui_.edit_field_text(field) != texts_shown_[static_cast<std::size_t>(field - 1)];
  }
  int field_count(int field) const;
  void mark(int field);
  void focus_field(int field);
  bool field_passes(int field);
  ui::Step press(int button, ui::DialogEvent how);
  ui::Step apply();

  app::App& app_;
  ui::Toolkit& ui_;
  app::FocusPair& f_;
  const int n_;
  std::vector<std::string> texts_shown_;
  int marked_ =
      1;  // the field whose label is highlighted: the one that has, or last had, the focus
};

void ChannelCountsWindow::open_window() {
  open_dialog_window(app_, 6, n_ + 10);
  ui_.window_line(n_ + 4);
  ui_.window_locate(1, 3);
  ui_.window_print(ui::PrintMode::cut, " Number of channels in groups");
  ui_.window_locate(2, 3);
  ui_.window_print(ui::PrintMode::cut, "[Default is 12 channels/group]");
  // A data file may hold a group of up to 200 channels: such a count gets a three-character
  // field, so that it is shown in full and kept as it is while nobody types into it.
  for (int g = 1; g <= n_; ++g) {
    const int count = app_.data.channels_per_group[static_cast<std::size_t>(g)];
    const int length = count > max_channels_per_group ? 3 : 2;
    show_field_label(app_, FieldMode::normal, dialog_channel_counts, g);
    ui_.open_edit_field(g, count_text(count), g + 3, 23, 0, 0, length, length);
    texts_shown_.push_back(ui_.edit_field_text(g));
  }
  ui_.open_button(ok_button, 2, "OK", ui::Rect{.top = n_ + 5, .left = 10}, ui::ButtonKind::push);
  ui_.open_button(cancel_button, 1, "Cancel", ui::Rect{.top = n_ + 5, .left = 20},
                  ui::ButtonKind::push);
}

// The count a field stands for: the group's count while the field is unchanged, else what
// was typed.
int ChannelCountsWindow::field_count(int field) const {
  return changed(field) ? count_value(ui_.edit_field_text(field))
                        : int{app_.data.channels_per_group[static_cast<std::size_t>(field)]};
}

void ChannelCountsWindow::mark(int field) {
  if (field == marked_) return;
  show_field_label(app_, FieldMode::normal, dialog_channel_counts, marked_);
  show_field_label(app_, FieldMode::focused, dialog_channel_counts, field);
  marked_ = field;
}

void ChannelCountsWindow::focus_field(int field) {
  mark(field);
  f_ = {0, field};
}

// A changed count must be 12..99; otherwise the message, and the focus stays there.
bool ChannelCountsWindow::field_passes(int field) {
  if (!changed(field)) return true;
  const int value = count_value(ui_.edit_field_text(field));
  if (value >= min_channels_per_group && value <= max_channels_per_group) return true;
  common::show_message(app_, common::Message::channels_per_group);
  focus_field(field);
  return false;
}

// OK (Enter or a click) checks the field it leaves, then stores the counts; any other
// button closes the window.
ui::Step ChannelCountsWindow::press(int button, ui::DialogEvent how) {
  if (button == 0) return ui::Step::stay;
  if (button != ok_button) return ui::Step::close;
  if (f_.on_field() && !field_passes(f_.current_edit_field)) return ui::Step::stay;
  if (how == ui::DialogEvent::button_click) f_ = {ok_button, 0};
  return apply();
}

// Stores the counts and moves the records; refused when the total is over 200.
ui::Step ChannelCountsWindow::apply() {
  std::vector<int> counts;
  for (int g = 1; g <= n_; ++g) counts.push_back(field_count(g));
  const app::ChangeStep step(app_, "Number of channels");
  if (apply_channel_counts(app_.data, counts)) return ui::Step::close;
  common::show_message(app_, common::Message::total_channels);
  focus_field(marked_);
  return ui::Step::stay;
}

void ChannelCountsWindow::run() {
  open_window();
  f_ = {0, 1};
  show_field_label(app_, FieldMode::focused, dialog_channel_counts, marked_);
  ui::ModalDialog dialog(ui_, f_);
  dialog.keys.button_count = 2;
  dialog.keys.input = digits_on_fields;
  dialog.keys.press = [this](int button, ui::DialogEvent how) { return press(button, how); };
  dialog.keys.tab_clears_lit_button = true;
  dialog.keys.arrow_ring = [this] { return n_; };
  dialog.keys.may_leave = [this](int field, ui::DialogEvent) { return field_passes(field); };
  // The label stays highlighted while a button has the focus.
  dialog.keys.show_field = [this](int field, bool focused) {
    if (focused) mark(field);
  };
  dialog.run();
  ui_.close_window(1);
}

}  // namespace

void edit_channel_counts(app::App& app) {
  ChannelCountsWindow(app).run();
}

}  // namespace channel
