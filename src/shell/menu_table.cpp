// SPDX-License-Identifier: GPL-3.0-or-later
// The menu table and the dispatch of a menu choice. Commands live with their subsystems;
// each item here names one.
#include "shell/menu_table.h"

#include <array>

#include "app/change_step.h"
#include "channel/channel_data_command.h"
#include "channel/group_windows.h"
#include "common/clear_data.h"
#include "common/common_data_window.h"
#include "common/copy_data.h"
#include "common/show_help.h"
#include "files/load_command.h"
#include "files/print_command.h"
#include "files/save_command.h"
#include "transfer/transfer_commands.h"

namespace shell {

namespace {

using namespace std::string_view_literals;

// Shortcut keys: the extended codes of F1..F10 and Ctrl-X (character 24).
constexpr std::string_view f1 = "\0\x3B"sv, f2 = "\0\x3C"sv, f3 = "\0\x3D"sv, f4 = "\0\x3E"sv,
                           f5 = "\0\x3F"sv, f6 = "\0\x40"sv, f7 = "\0\x41"sv, f8 = "\0\x42"sv,
                           f9 = "\0\x43"sv, f10 = "\0\x44"sv, ctrl_x = "\x18"sv;

// true ends the inner loop of main_loop; the exit question still decides.
void exit_command(app::App& app) {
  app.state.quit_requested = true;
}

// The band marks follow whatever a load left in the data, also after a failed one.
void load_and_mark_band(app::App& app) {
  files::load_command(app);
  set_band_marks(app);
}

void choose_uhf(app::App& app) {
  // The ChangeStep named for the change is held until the function returns, over both the band
  // change and its marks.
  const app::ChangeStep step(app, "Freq.Band UHF");
  app.data.band = model::band_uhf;
  set_band_marks(app);
}

void choose_vhf(app::App& app) {
  const app::ChangeStep step(app, "Freq.Band VHF");
  app.data.band = model::band_vhf;
  set_band_marks(app);
}

using common::HelpContext;

// clang-format off
constexpr std::array<MenuTableEntry, 27> table = {{
    {1, 0, 1, "File", 1, ""},
    {1, 1, 1, "Load      F4", 1, f4, load_and_mark_band},
    {1, 2, 1, "Save      F2", 1, f2, files::save_command},
    {1, 3, 1, "Delete    ", 1, "", files::delete_command},
    {1, 4, 1, "Print     F5", 1, f5, files::print_command},
    {1, 5, 1, "-", 0, ""},
    {1, 6, 1, "Help      F1", 1, f1, nullptr, HelpContext::main_menu},
    {1, 7, 1, "Exit      Ctrl-X", 2, ctrl_x, exit_command},
    {2, 0, 1, " ", 1, ""},
    {3, 0, 1, " Freq.Band", 3, ""},
    {3, 1, 2, " UHF   ", 2, "", choose_uhf},
    {3, 2, 1, " VHF   ", 2, "", choose_vhf},
    {4, 0, 1, " Grp/Ch", 2, ""},
    {4, 1, 1, "Number Of Groups", 11, "", channel::edit_group_count},
    {4, 2, 1, "Number Of Channels", 11, "", channel::edit_channel_counts},
    {5, 0, 1, " Data", 2, ""},
    {5, 1, 1, "Copy           F10", 2, f10, common::copy_command},
    {5, 2, 1, "Clear          F3", 1, f3, common::clear_command},
    {5, 3, 1, "Channel Data   F8", 2, f8, channel::channel_data_command},
    {5, 4, 1, "Common Data    F9", 3, f9, common::edit_common_data},
    {6, 0, 1, " Transfer", 2, ""},
    {6, 1, 1, "Program      F6", 1, f6, transfer::program_command},
    {6, 2, 1, "Read         F7", 1, f7, transfer::read_command},
    {7, 0, 1, " Port", 2, ""},
    // The COM items' states come from the ports found (port_item_states).
    {7, 1, 1, " COM1   ", 5, "", transfer::choose_com1},
    {7, 2, 1, " COM2   ", 5, "", transfer::choose_com2},
    {8, 0, 1, "     Alt= Menu", 1, ""},
}};
// clang-format on

}  // namespace

std::span<const MenuTableEntry> menu_table() {
  return table;
}

// A row may show a help page, run a command, or both; a title or separator row has neither and
// does nothing.
void run_menu_command(app::App& app, int menu, int item) {
  for (const MenuTableEntry& e : table) {
    if (e.menu != menu || e.item != item) continue;
    // The help page comes before the command; the Help row has only a page and no command.
    if (e.help_page) common::show_help(app, *e.help_page);
    if (e.command) e.command(app);
    // Only the first matching row is used.
    return;
  }
}

void build_menu_bar(app::App& app) {
  ui::Toolkit& ui = app.ui;
  for (const MenuTableEntry& e : table) {
    // Every row goes to the toolkit, the menu titles (item 0) among them.
    ui.set_menu_item(e.menu, e.item, e.state, e.text, e.access_key_position);
    // Only rows with a shortcut register one; an empty string means none.
    if (!e.shortcut.empty()) ui.set_shortcut_key(e.menu, e.item, e.shortcut);
  }
  // The marks are set after the rows, so the port and band states set here replace the states the
  // table gave those items.
  transfer::set_port_marks(app);
  set_band_marks(app);
  // The palette follows the display mode held in the state.
  if (app.state.display == app::Display::colour)
    ui.set_menu_colors(0, 7, 4, 8, 15, 0, 12);
  else
    ui.set_menu_colors(0, 7, 15, 8, 7, 0, 15);
}

void follow_ports_in_menu(app::App& app) {
  // The callback keeps `app` by reference, so app must outlive the toolkit's use of it.
  app.ui.on_menu_open([&app](int menu) {
    if (menu != menus::port) return;
    // The ports are looked for again each time the Port menu opens, so an adapter plugged in
    // meanwhile shows up.
    transfer::detect_serial_ports(app);
    transfer::set_port_marks(app);
  });
}

void set_band_marks(app::App& app) {
  // The chosen band gets state 2, the other state 1; any band other than UHF marks VHF as chosen.
  const bool uhf = app.data.band == model::band_uhf;
  app.ui.set_menu_item_state(menus::freq_band, menus::uhf, uhf ? 2 : 1);
  app.ui.set_menu_item_state(menus::freq_band, menus::vhf, uhf ? 1 : 2);
}

}  // namespace shell
