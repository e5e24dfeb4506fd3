// SPDX-License-Identifier: GPL-3.0-or-later
// The copy window and the three kinds of copy.
#include "common/copy_data.h"

#include <string>

#include "app/change_step.h"
#include "channel/channel_problem_messages.h"
#include "channel/working_copy_record.h"
#include "common/field_display.h"
#include "common/number_entry.h"
#include "common/record_copy.h"
#include "model/number_text.h"
#include "ui/toolkit.h"

namespace common {

namespace {

void open_copy_window(app::App& app, int mode) {
  ui::Toolkit& ui = app.ui;
  ui.open_window(2, ui::Rect{.top = 8, .left = 18, .bottom = 15, .right = 58});
  ui.window_line(7);
  // Group fields take one digit, since groups run 1..9; channel fields take three, with the upper
  // limit from the current group.
  const int length = mode == copy_groups ? 1 : 3;
  if (mode == copy_groups) {
    ui.window_locate(2, 4);
    ui.window_print(ui::PrintMode::cut, "Copy from GROUP  [1..9]");
    ui.window_locate(5, 4);
    ui.window_print(ui::PrintMode::cut, "     to   GROUP  [1..9]");
  } else {
    std::string limit = model::number_text(
        app.data.channels_per_group.at(static_cast<std::size_t>(app.state.current_group)));
    // The limit is printed as number_text gives it, with its first character dropped.
    limit.erase(0, 1);
    ui.window_locate(2, 4);
    ui.window_print(ui::PrintMode::cut, "Copy from CHANNEL  [1..");
    ui.window_locate(2, 27);
    ui.window_print(ui::PrintMode::cut, limit + "]");
    ui.window_locate(5, 4);
    ui.window_print(ui::PrintMode::cut, "     to   CHANNEL  [1..");
    ui.window_locate(5, 27);
    ui.window_print(ui::PrintMode::cut, limit + "]");
  }
  // Each box frames one field, starting at column 34 and spanning the field's length plus a border
  // column at each side.
  ui.window_box(ui::Rect{.top = 1, .left = 34, .bottom = 3, .right = 34 + length + 1});
  ui.window_box(ui::Rect{.top = 4, .left = 34, .bottom = 6, .right = 34 + length + 1});
  ui.open_edit_field(1, " ", 2, 35, 0, 0, length, length);
  ui.open_edit_field(2, " ", 5, 35, 0, 0, length, length);
  ui.open_button(1, 2, "OK", ui::Rect{.top = 8, .left = 10}, ui::ButtonKind::push);
  ui.open_button(2, 1, "Cancel", ui::Rect{.top = 8, .left = 21}, ui::ButtonKind::push);
}

// The channel on screen onto channel `to`: its values are checked first, as the editor
// would before a write-back.
int copy_screen_channel(app::App& app, const channel::ChannelWorkingCopy& screen, int to) {
  // The check runs on the editor's values, not the stored record, since the copy takes what is on
  // screen.
  const auto problem = channel::check_copied_channel(screen, app.data.common, app.data.band);
  if (problem) {
    show_channel_problem(app, *problem, channel::copy_emergency_code_box_row);
    // On a problem nothing is copied: the editor's focus moves to the offending field, whose
    // number depends on the radio model, and copy_refocus tells the editor to show it.
    app.focus_main.current_button = 0;
    app.focus_main.current_edit_field =
        channel::channel_field_number(problem->field, app.data.radio_model);
    return copy_refocus;
  }
  store_screen_channel(app.data, app.state.current_group, to, channel::working_copy_record(screen));
  return copy_nothing;
}

}  // namespace

int copy_data(app::App& app, int mode, const channel::ChannelWorkingCopy* screen) {
  const int group = app.state.current_group;
  NumberEntry entry;
  entry.field_count = 2;
  entry.arrows_switch_fields = true;
  if (mode == copy_groups) {
    entry.limit = app.data.group_count;
    entry.out_of_range_message = "Invalid Group|";
  } else {
    entry.limit = app.data.channels_per_group.at(static_cast<std::size_t>(group));
    entry.out_of_range_message = "Invalid Channel|";
  }

  open_copy_window(app, mode);
  const auto numbers = run_number_entry(app, entry);
  int result = copy_nothing;
  if (numbers) {
    const int from = (*numbers)[0];
    const int to = (*numbers)[1];
    // The change is named after the two numbers, for example "Copy channel 3 to 7".
    const app::ChangeStep step(app, (mode == copy_groups ? "Copy group " : "Copy channel ") +
                                        std::to_string(from) + " to " + std::to_string(to));
    if (mode == copy_groups) {
      copy_group(app.data, from, to);
    } else {
      const int channel = app.state.current_channel;
      // Records of a group are consecutive, so a channel is found by its offset from the current
      // one: with channel 5 at record 104, channel 2 is record 101.
      const int to_record = app.state.current_record + to - channel;
      // Another channel is copied record to record; if it lands on the channel on screen,
      // copy_reload makes the editor show the new values.
      if (from != channel) {
        copy_record(app.data.record(app.state.current_record + from - channel),
                    app.data.record(to_record));
        if (to == channel) result = copy_reload;
      } else if (screen != nullptr) {
        result = copy_screen_channel(app, *screen, to_record);
      }
    }
  }
  // The window closes on every path, a cancel or a failed check included.
  app.ui.close_window(2);
  return result;
}

void copy_command(app::App& app) {
  copy_data(app, copy_groups);
}

}  // namespace common
