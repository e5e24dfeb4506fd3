// SPDX-License-Identifier: GPL-3.0-or-later
// The group list and the two layout windows with their dialog loops.
#include "channel/group_windows.h"

#include <string>
#include <vector>

#include "channel/field_labels.h"
#include "channel/group_layout.h"
#include "common/field_display.h"
#include "common/show_message.h"
#include "model/frequency_text.h"
#include "ui/dialog_helpers.h"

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
  f.current_button = 0;
  f.current_edit_field = 1;
  // Applies the typed count; false when it is refused and the dialog has to stay open.
  auto apply = [&]() {
    const std::string text = ui.edit_field_text(1);
    if (blank(text)) return true;
    if (apply_group_count(app.data, count_value(text))) return true;
    // 0 is not a group count: refuse it and let the user type again.
    ui.beep();
    ui.set_button_state(ok_button, 2);
    ui.set_button_state(cancel_button, 1);
    f.current_button = 0;
    f.current_edit_field = 1;
    return false;
  };

  bool done = false;
  while (!done) {
    ui.run_dialog(f.current_button, f.current_edit_field,
                  f.current_edit_field != 0 ? ui::InputType::digits : ui::InputType::none, 0);
    switch (ui.dialog_event()) {
      case ui::DialogEvent::field_click:
        f.current_button = 0;
        f.current_edit_field = ui.clicked_field();
        break;
      case ui::DialogEvent::escape:
        done = true;
        break;
      case ui::DialogEvent::enter:
        done = ui.button_state(ok_button) != 2 || apply();
        break;
      case ui::DialogEvent::button_click:
        f.current_button = ui.clicked_button();
        f.current_edit_field = 0;
        done = f.current_button != ok_button || apply();
        break;
      case ui::DialogEvent::tab:
        if (f.current_button == 0) ui.set_button_state(cancel_button, 1);
        ui::focus_next_button(ui, f.current_edit_field, f.current_button, 2);
        break;
      case ui::DialogEvent::shift_tab:
        ui::focus_previous_button(ui, f.current_edit_field, f.current_button, 2);
        break;
      default:
        break;
    }
  }
  ui.close_window(1);
}

void edit_channel_counts(app::App& app) {
  ui::Toolkit& ui = app.ui;
  const int n = app.data.group_count;
  open_dialog_window(app, 6, n + 10);
  ui.window_line(n + 4);
  ui.window_locate(1, 3);
  ui.window_print(ui::PrintMode::cut, " Number of channels in groups");
  ui.window_locate(2, 3);
  ui.window_print(ui::PrintMode::cut, "[Default is 12 channels/group]");
  // A data file may hold a group of up to 200 channels: such a count gets a three-character
  // field, so that it is shown in full and kept as it is while nobody types into it.
  std::vector<std::string> texts_shown;
  for (int g = 1; g <= n; ++g) {
    const int count = app.data.channels_per_group[static_cast<std::size_t>(g)];
    const int length = count > max_channels_per_group ? 3 : 2;
    show_field_label(app, FieldMode::normal, dialog_channel_counts, g);
    ui.open_edit_field(g, count_text(count), g + 3, 23, 0, 0, length, length);
    texts_shown.push_back(ui.edit_field_text(g));
  }
  auto changed = [&](int field) {
    return ui.edit_field_text(field) != texts_shown[static_cast<std::size_t>(field - 1)];
  };
  // The count a field stands for: the group's count while the field is unchanged, else what
  // was typed.
  auto field_count = [&](int field) {
    return changed(field) ? count_value(ui.edit_field_text(field))
                          : int{app.data.channels_per_group[static_cast<std::size_t>(field)]};
  };
  ui.open_button(ok_button, 2, "OK", ui::Rect{.top = n + 5, .left = 10}, ui::ButtonKind::push);
  ui.open_button(cancel_button, 1, "Cancel", ui::Rect{.top = n + 5, .left = 20},
                 ui::ButtonKind::push);

  app::FocusPair& f = app.focus_main;
  f.current_button = 0;
  f.current_edit_field = 1;
  // The field whose label is highlighted: the one that has, or last had, the focus.
  int marked = 1;
  show_field_label(app, FieldMode::focused, dialog_channel_counts, marked);

  auto focus_field = [&](int field) {
    if (field != marked) {
      show_field_label(app, FieldMode::normal, dialog_channel_counts, marked);
      show_field_label(app, FieldMode::focused, dialog_channel_counts, field);
      marked = field;
    }
    f.current_button = 0;
    f.current_edit_field = field;
  };
  // A changed count must be 12..99; otherwise the message, and the focus stays there.
  auto field_passes = [&](int field) {
    if (!changed(field)) return true;
    const int value = count_value(ui.edit_field_text(field));
    if (value >= min_channels_per_group && value <= max_channels_per_group) return true;
    common::show_message(app, common::Message::channels_per_group);
    focus_field(field);
    return false;
  };
  // Stores the counts and moves the records; false when the total is over 200.
  auto apply = [&]() {
    std::vector<int> counts;
    for (int g = 1; g <= n; ++g) counts.push_back(field_count(g));
    if (apply_channel_counts(app.data, counts)) return true;
    common::show_message(app, common::Message::total_channels);
    focus_field(marked);
    return false;
  };

  bool done = false;
  while (!done) {
    // A click may move the focus inside run_dialog; the checks are for the field it left.
    const int field = f.current_button == 0 ? f.current_edit_field : 0;
    ui.run_dialog(f.current_button, f.current_edit_field,
                  field != 0 ? ui::InputType::digits : ui::InputType::none, 0);
    switch (ui.dialog_event()) {
      case ui::DialogEvent::field_click: {
        const int clicked = ui.clicked_field();
        if (field == 0 || field_passes(field)) focus_field(clicked);
        break;
      }
      case ui::DialogEvent::escape:
        done = true;
        break;
      case ui::DialogEvent::enter:
        if (ui.button_state(ok_button) == 2) {
          if (field == 0 || field_passes(field)) done = apply();
        } else if (ui.button_state(cancel_button) == 2) {
          done = true;
        }
        break;
      case ui::DialogEvent::button_click:
        if (ui.clicked_button() == ok_button) {
          if (field != 0 && !field_passes(field)) break;
          f.current_button = ok_button;
          f.current_edit_field = 0;
          done = apply();
        } else {
          done = true;
        }
        break;
      case ui::DialogEvent::tab:
        if (field != 0) {
          if (!field_passes(field)) break;
          ui.set_button_state(cancel_button, 1);
        }
        ui::focus_next_button(ui, f.current_edit_field, f.current_button, 2);
        if (f.current_button == 0) focus_field(1);  // from "Cancel" back to the first field
        break;
      case ui::DialogEvent::shift_tab:
        ui::focus_previous_button(ui, f.current_edit_field, f.current_button, 2);
        if (field == 0 && f.current_button == 0) focus_field(1);  // from "OK" to the first field
        break;
      case ui::DialogEvent::up:
        if (field != 0 && field_passes(field)) focus_field(field > 1 ? field - 1 : n);
        break;
      case ui::DialogEvent::down:
        if (field != 0 && field_passes(field)) focus_field(field < n ? field + 1 : 1);
        break;
      default:
        break;
    }
  }
  ui.close_window(1);
}

}  // namespace channel
