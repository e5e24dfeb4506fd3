// SPDX-License-Identifier: GPL-3.0-or-later
// The "Go to channel" window.
#include "common/go_to_channel.h"

#include "common/number_entry.h"
#include "model/number_text.h"
#include "ui/toolkit.h"

namespace common {

int go_to_channel(app::App& app) {
  ui::Toolkit& ui = app.ui;
  const int group = app.state.current_group;
  const int count = app.data.channels_per_group.at(static_cast<std::size_t>(group));
  std::string limit = model::number_text(count);
  limit.erase(0, 1);  // the sign blank

  ui.open_window(2, 8, 22, 12, 58);
  ui.window_line(4);
  ui.window_locate(2, 4);
  ui.window_print(1, "Go to channel [1..");
  ui.window_locate(2, 22);
  ui.window_print(1, limit + "]");
  ui.window_box(1, 30, 3, 34);
  ui.open_edit_field(1, "   ", 2, 31, 0, 0, 3, 3);
  ui.open_button(1, 2, "OK", 5, 10, 0, 0, ui::button_push);
  ui.open_button(2, 1, "Cancel", 5, 21, 0, 0, ui::button_push);

  const auto numbers = run_number_entry(app, {1, count, "Invalid Channel|", false});
  ui.close_window(2);
  if (!numbers) return 0;
  const int channel = (*numbers)[0];
  app.state.current_record += channel - app.state.current_channel;
  app.state.current_channel = channel;
  return 1;
}

}  // namespace common
