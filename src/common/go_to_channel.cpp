// SPDX-License-Identifier: GPL-3.0-or-later
// The "Go to channel" window.
#include "common/go_to_channel.h"

#include "common/number_entry.h"
#include "model/number_text.h"
#include "ui/toolkit.h"

namespace common {

// The channel field is a single three-column edit field, so the highest number the prompt can show
// or accept is the current group's channel count.
int go_to_channel(app::App& app) {
  ui::Toolkit& ui = app.ui;
  const int group = app.state.current_group;
  const int count = app.data.channels_per_group.at(static_cast<std::size_t>(group));
  // The upper bound of the prompt: with 40 channels the line reads "Go to channel [1..40]".
  std::string limit = model::number_text(count);
  limit.erase(0, 1);  // the sign blank

  ui.open_window(2, ui::Rect{.top = 8, .left = 22, .bottom = 12, .right = 58});
  ui.window_line(4);
  ui.window_locate(2, 4);
  ui.window_print(ui::PrintMode::cut, "Go to channel [1..");
  ui.window_locate(2, 22);
  ui.window_print(ui::PrintMode::cut, limit + "]");
  ui.window_box(ui::Rect{.top = 1, .left = 30, .bottom = 3, .right = 34});
  ui.open_edit_field(1, "   ", 2, 31, 0, 0, 3, 3);
  ui.open_button(1, 2, "OK", ui::Rect{.top = 5, .left = 10}, ui::ButtonKind::push);
  ui.open_button(2, 1, "Cancel", ui::Rect{.top = 5, .left = 21}, ui::ButtonKind::push);

  // This uses one field, the range 1..count and no Up/Down switching. Cancel or Esc gives nullopt.
  const auto numbers = run_number_entry(app, {1, count, "Invalid Channel|", false});
  // The window is closed before the result is looked at, so both OK and Cancel remove it.
  ui.close_window(2);
  if (!numbers) return 0;
  const int channel = (*numbers)[0];
  // Channels of a group are consecutive records, so the record moves by the same step as the
  // channel: channel 3 at record 15 going to channel 10 gives record 22.
  app.state.current_record += channel - app.state.current_channel;
  app.state.current_channel = channel;
  return 1;
}

}  // namespace common
