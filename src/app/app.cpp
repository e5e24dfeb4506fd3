// SPDX-License-Identifier: GPL-3.0-or-later
// Resetting the data set, its source and changed mark on the bottom row, and the shared
// "Please Wait" window.
#include "app/app.h"

#include <algorithm>
#include <utility>

namespace app {

int selected_port_for(FoundPorts found) {
  if (found.com1) return 1;
  if (found.com2) return 2;
  return 0;
}

bool port_found(const WorkingState& state, int port) {
  return (port == 1 && state.ports_found.com1) || (port == 2 && state.ports_found.com2);
}

void clear_all_channels(App& app) {
  model::clear_channel_records(app.data);
  app.state.current_group = 1;
  app.state.current_channel = 1;
  app.state.current_record = 1;
}

void reset_to_defaults(App& app) {
  model::ProgrammingData defaults;
  app.data.radio_model = defaults.radio_model;
  app.data.band = defaults.band;
  app.data.group_count = defaults.group_count;
  app.data.channels_per_group = defaults.channels_per_group;
  app.data.common = defaults.common;
  app.data.emergency_group = 0;
  app.data.emergency_record = 0;
  app.state.current_group = 1;
  app.state.current_channel = 1;
  app.state.display = Display::monochrome;
  clear_all_channels(app);
}

void set_data_source(App& app, std::string source, SourceFile file) {
  app.state.data_source = std::move(source);
  app.state.source_file = std::move(file);
  app.source_data = app.data;
}

bool data_changed(const App& app) {
  return !(app.data == app.source_data);
}

std::string data_source_line(const App& app) {
  return app.state.data_source + (data_changed(app) ? " (changed)" : "");
}

namespace {

void show_bottom_row(App& app, std::string_view text) {
  if (app.ui.current_window() != 0) return;
  // Column 80 of the last row stays empty: a terminal may scroll when it is written.
  std::string row = " " + std::string(text);
  row.resize(79, ' ');
  app.ui.window_locate(25, 1);
  app.ui.window_print(ui::PrintMode::cut, row);
  // Shown now: the menu bar waits for a key without drawing what did not change for it.
  app.ui.refresh();
}

}  // namespace

void show_data_source(App& app) {
  show_bottom_row(app, data_source_line(app));
}

void show_note(App& app, std::string_view text) {
  if (app.ui.visible_rows() >= platform::screen_rows) {
    show_bottom_row(app, text);
    return;
  }
  app.ui.show_menu_note(text);
  app.ui.refresh();
}

void end_note(App& app) {
  app.ui.show_menu_bar();
  show_data_source(app);
}

WaitWindow show_wait_window(App& app, std::string_view line1, std::string_view line2,
                            std::string_view line3) {
  int handle = 1;
  while (handle <= 10 && app.ui.window_open(handle)) ++handle;
  const int w = static_cast<int>(std::max({line1.size(), line2.size(), line3.size()}));
  const int n = !line3.empty() ? 3 : !line2.empty() ? 2 : 1;
  const int col1 = 37 - w / 2;
  app.ui.open_window(handle, ui::Rect{.top = 6, .left = col1, .bottom = n + 8, .right = 80 - col1});
  const std::string_view lines[] = {line1, line2, line3};
  for (int i = 1; i <= n; ++i) {
    app.ui.window_locate(i + 1, 2);
    app.ui.window_print(ui::PrintMode::centred, lines[i - 1]);
  }
  app.ui.refresh();
  return WaitWindow(app.ui, handle);
}

void WaitWindow::close() {
  if (ui_ == nullptr) return;
  ui_->close_window(handle_);
  ui_ = nullptr;
}

void WaitWindow::set_line(int line, std::string_view text) {
  if (ui_ == nullptr || line < 1 || line > 4 || !ui_->window_open(handle_) ||
      ui_->current_window() != handle_)
    return;
  // Blanks cut at the window's edge clear the old text, however long it was.
  ui_->window_locate(line + 1, 1);
  ui_->window_print(ui::PrintMode::cut, std::string(80, ' '));
  ui_->window_locate(line + 1, 2);
  ui_->window_print(ui::PrintMode::centred, text);
  ui_->refresh();
}

}  // namespace app
