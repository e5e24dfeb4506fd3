// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence.
#include "shell/startup.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "files/file_messages.h"
#include "files/save_command.h"
#include "model/word_wrap.h"
#include "platform/clock.h"
#include "platform/rescue_file.h"
#include "shell/display_setting.h"
#include "shell/menu_table.h"
#include "transfer/transfer_commands.h"

namespace shell {

namespace {

// The line of the start-up box that names what the program is for.
constexpr std::string_view notice_line = "Programming software for KV7700 / VR580 radios";

// "2026-03-14 14:32".
std::string date_and_time(const platform::LocalTime& at) {
  // Room for the 16 characters the pattern gives plus the terminator; snprintf cuts off a field
  // wider than its width rather than writing past the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", at.year, at.month, at.day, at.hour,
                at.minute);
  return text;
}

// The lines of `text` (each ending in "|") broken at words to fit a message box.
std::string fitted_lines(const std::string& text) {
  std::string fitted;
  // Each piece up to the next "|" is wrapped at 70 columns, and every wrapped line gets its own
  // "|": in "A|B|" with A too long, the lines of A each end in "|", then comes "B|".
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t bar = text.find('|', start);
    for (const std::string& line : model::wrapped_words(text.substr(start, bar - start), 70))
      fitted += line + "|";
    start = bar + 1;
  }
  return fitted;
}

}  // namespace

void start_up(app::App& app) {
  transfer::detect_serial_ports(app);  // also selects the port found first
  app::reset_to_defaults(app);
  app::set_data_source(app, std::string(app::new_data_source), {});
  // Menus are set up before the Port items follow the detected ports and before build_screen
  // builds the bar.
  app.ui.init_menus();
  follow_ports_in_menu(app);
  app.ui.init_windows();
  app.ui.show_mouse();
  // The no-colour option forces monochrome whatever the stored setting says; otherwise the stored
  // mode is read.
  build_screen(app, app.options.no_colour ? app::Display::monochrome : read_display_setting());
  show_startup_box(app);
  show_rescue_note(app);
}

void build_screen(app::App& app, app::Display display) {
  // This is set first because build_menu_bar builds the bar for this mode.
  app.state.display = display;
  const bool colour = display == app::Display::colour;
  app.ui.hide_mouse();
  build_menu_bar(app);
  app.ui.clear_screen(15, colour ? 1 : 0);
  app.ui.show_menu_bar();
  app.ui.show_mouse();
}

void show_startup_box(app::App& app) {
  const bool colour = app.state.display == app::Display::colour;
  const std::string text =
      "MDX4710U/V|Version  1.7|" + std::string(notice_line) + "||Running this software on|";
  // The first button names the current mode and the second the other one. In colour mode they read
  // "Color" and "Monochrome", so a return of 2 means Monochrome was picked.
  const int choice = app.ui.alert_box(
      ui::AlertStyle::centred, text, ui::Rect{.top = 8, .left = 10, .bottom = 15, .right = 70},
      colour ? "Color" : "Monochrome", colour ? "Monochrome" : "Color");
  if (choice != 2) return;
  build_screen(app, colour ? app::Display::monochrome : app::Display::colour);
  // build_screen has already put the new mode in state.display when it is stored.
  files::save_display_setting(app);
}

void show_rescue_note(app::App& app) {
  const std::optional<platform::RescueNote> note = platform::rescue_to_report();
  if (!note) return;
  // Outside the working folder, the note names the rescue file's folder, which is the path up to
  // its last "/": "/tmp/x/R.DAT" gives "/tmp/x".
  const std::string where = note->in_working_folder
                                ? "Load it with File > Load.|"
                                : "Start the program in " +
                                      note->path.substr(0, note->path.rfind('/')) +
                                      " to load it with File > Load.|";
  files::show_fitted_message(
      app,
      fitted_lines("Unsaved work was kept in " + note->path + " when the program was stopped (" +
                   date_and_time(platform::local_time_of(note->modified)) + ").|" + where),
      "OK");
}

}  // namespace shell
