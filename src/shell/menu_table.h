// SPDX-License-Identifier: GPL-3.0-or-later
// The program's menu bar as data: titles, items, access letters, shortcut keys, initial
// states and what each item runs; the Port items by the ports found; the band marks; the menu
// colours of each mode.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/app.h"
#include "common/help_pages.h"

namespace shell {

using Command = void (*)(app::App&);

struct MenuTableEntry {
  int menu;
  int item;   // 0 = the title on the bar
  int state;  // -1 absent, 0 disabled, 1 enabled, 2 marked
  std::string_view text;
  int access_key_position;
  std::string_view shortcut;  // "" for none
  Command command = nullptr;  // what choosing the item runs; none for titles and separators
  std::optional<common::HelpContext> help_page = std::nullopt;  // the page a Help item shows
};

// Menu and item numbers the shell refers to.
namespace menus {
inline constexpr int file = 1, freq_band = 3, grp_ch = 4, data = 5, transfer = 6, port = 7;
inline constexpr int uhf = 1, vhf = 2, com1 = 1, com2 = 2;
}  // namespace menus

std::span<const MenuTableEntry> menu_table();

// Runs what the item of a menu choice runs: its command, or its help page; a choice of
// neither does nothing.
void run_menu_command(app::App& app, int menu, int item);

// Sets up the whole menu bar for the current display mode, ports and band (not drawn).
void build_menu_bar(app::App& app);
// UHF or VHF marked after the band.
void set_band_marks(app::App& app);
// Finds the serial ports again each time the Port menu opens; its items follow.
void follow_ports_in_menu(app::App& app);

}  // namespace shell
