// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence.
#include "shell/startup.h"

#include "files/save_command.h"
#include "shell/display_setting.h"
#include "shell/menu_table.h"
#include "transfer/transfer_commands.h"

namespace shell {

namespace {

// The line of the start-up box that names what the program is for.
constexpr std::string_view notice_line = "Programming software for KV7700 / VR580 radios";

}  // namespace

void start_up(app::App& app) {
  transfer::detect_serial_ports(app);  // also selects the port found first
  app::reset_to_defaults(app);
  app::set_data_source(app, std::string(app::new_data_source));
  app.ui.init_menus();
  app.ui.init_windows();
  app.ui.show_mouse();
  app.state.colour_display = app.options.no_colour ? 0 : read_display_setting();
  build_screen(app, app.state.colour_display != 0);
  show_startup_box(app);
}

void build_screen(app::App& app, bool colour) {
  app.state.colour_display = colour ? -1 : 0;
  app.ui.hide_mouse();
  build_menu_bar(app);
  app.ui.clear_screen(15, colour ? 1 : 0);
  app.ui.show_menu_bar();
  app.ui.show_mouse();
}

void show_startup_box(app::App& app) {
  const bool colour = app.state.colour_display != 0;
  const std::string text =
      "MDX4710U/V|Version  1.7|" + std::string(notice_line) + "||Running this software on|";
  const int choice = app.ui.alert_box(4, text, 8, 10, 15, 70, colour ? "Color" : "Monochrome",
                                      colour ? "Monochrome" : "Color");
  if (choice != 2) return;
  build_screen(app, !colour);
  files::save_display_setting(app);
}

}  // namespace shell
