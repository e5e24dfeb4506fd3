// SPDX-License-Identifier: GPL-3.0-or-later
// The menu table.
#include "shell/menu_table.h"

#include <array>

#include "transfer/transfer_commands.h"

namespace shell {

namespace {

using namespace std::string_view_literals;

// Shortcut keys: the extended codes of F1..F10 and Ctrl-X (character 24).
constexpr std::string_view f1 = "\0\x3B"sv, f2 = "\0\x3C"sv, f3 = "\0\x3D"sv, f4 = "\0\x3E"sv,
                           f5 = "\0\x3F"sv, f6 = "\0\x40"sv, f7 = "\0\x41"sv, f8 = "\0\x42"sv,
                           f9 = "\0\x43"sv, f10 = "\0\x44"sv, ctrl_x = "\x18"sv;

constexpr std::array<MenuTableEntry, 27> table = {{
    {1, 0, 1, "File", 1, ""},
    {1, 1, 1, "Load      F4", 1, f4},
    {1, 2, 1, "Save      F2", 1, f2},
    {1, 3, 1, "Delete    ", 1, ""},
    {1, 4, 1, "Print     F5", 1, f5},
    {1, 5, 1, "-", 0, ""},
    {1, 6, 1, "Help      F1", 1, f1},
    {1, 7, 1, "Exit      Ctrl-X", 2, ctrl_x},
    {2, 0, 1, " ", 1, ""},
    {3, 0, 1, " Freq.Band", 3, ""},
    {3, 1, 2, " UHF   ", 2, ""},
    {3, 2, 1, " VHF   ", 2, ""},
    {4, 0, 1, " Grp/Ch", 2, ""},
    {4, 1, 1, "Number Of Groups", 11, ""},
    {4, 2, 1, "Number Of Channels", 11, ""},
    {5, 0, 1, " Data", 2, ""},
    {5, 1, 1, "Copy           F10", 2, f10},
    {5, 2, 1, "Clear          F3", 1, f3},
    {5, 3, 1, "Channel Data   F8", 2, f8},
    {5, 4, 1, "Common Data    F9", 3, f9},
    {6, 0, 1, " Transfer", 2, ""},
    {6, 1, 1, "Program      F6", 1, f6},
    {6, 2, 1, "Read         F7", 1, f7},
    {7, 0, 1, " Port", 2, ""},
    // The COM items' states come from the ports found (port_item_states).
    {7, 1, 1, " COM1   ", 5, ""},
    {7, 2, 1, " COM2   ", 5, ""},
    {8, 0, 1, "     Alt= Menu", 1, ""},
}};

}  // namespace

std::span<const MenuTableEntry> menu_table() {
  return table;
}

void build_menu_bar(app::App& app) {
  ui::Toolkit& ui = app.ui;
  for (const MenuTableEntry& e : table) {
    ui.set_menu_item(e.menu, e.item, e.state, e.text, e.access_key_position);
    if (!e.shortcut.empty()) ui.set_shortcut_key(e.menu, e.item, e.shortcut);
  }
  transfer::set_port_marks(app);
  set_band_marks(app);
  if (app.state.colour_display != 0)
    ui.set_menu_colors(0, 7, 4, 8, 15, 0, 12);
  else
    ui.set_menu_colors(0, 7, 15, 8, 7, 0, 15);
}

void follow_ports_in_menu(app::App& app) {
  app.ui.on_menu_open([&app](int menu) {
    if (menu != menus::port) return;
    transfer::detect_serial_ports(app);
    transfer::set_port_marks(app);
  });
}

void set_band_marks(app::App& app) {
  const bool uhf = app.data.band == model::band_uhf;
  app.ui.set_menu_item_state(menus::freq_band, menus::uhf, uhf ? 2 : 1);
  app.ui.set_menu_item_state(menus::freq_band, menus::vhf, uhf ? 1 : 2);
}

}  // namespace shell
