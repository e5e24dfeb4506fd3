// Resetting the data set and the shared "Please Wait" window.
#include "app/app.h"

#include <algorithm>

namespace app {

int selected_port_for(int ports_found) {
  if (ports_found == 1 || ports_found == 3) return 1;
  if (ports_found == 2) return 2;
  return 0;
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
  app.state.colour_display = 0;
  clear_all_channels(app);
}

void show_wait_window(App& app, std::string_view line1, std::string_view line2,
                      std::string_view line3) {
  int handle = 1;
  while (handle <= 10 && app.ui.window_open(handle)) ++handle;
  app.state.wait_window = handle;
  const int w = static_cast<int>(std::max({line1.size(), line2.size(), line3.size()}));
  const int n = !line3.empty() ? 3 : !line2.empty() ? 2 : 1;
  const int col1 = 37 - w / 2;
  app.ui.open_window(handle, 6, col1, n + 8, 80 - col1);
  const std::string_view lines[] = {line1, line2, line3};
  for (int i = 1; i <= n; ++i) {
    app.ui.window_locate(i + 1, 2);
    app.ui.window_print(4, lines[i - 1]);
  }
  app.ui.refresh();
}

}  // namespace app
