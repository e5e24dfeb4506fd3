// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch table of the main loop. Commands live with their subsystems; each line here
// names one.
#include "shell/menu_commands.h"

#include <array>

#include "channel/channel_data_command.h"
#include "channel/group_windows.h"
#include "common/clear_data.h"
#include "common/common_data_window.h"
#include "common/copy_data.h"
#include "common/show_help.h"
#include "files/load_command.h"
#include "files/print_command.h"
#include "files/save_command.h"
#include "shell/menu_table.h"
#include "transfer/transfer_commands.h"

namespace shell {

namespace {

using Command = void (*)(app::App&);

// One row of the table: a menu and item number, and the command that choice runs.
struct Dispatch {
  int menu;
  int item;
  Command command;
};

void exit_command(app::App& app) {
  // Any non-zero value ends the inner loop of main_loop, which then asks the exit question.
  app.state.quit_requested = -1;
}

// The band marks follow whatever a load left in the data, also after a failed one.
void load_and_mark_band(app::App& app) {
  files::load_command(app);
  // The marks are set after the load whether it worked or not.
  set_band_marks(app);
}

void help_command(app::App& app) {
  // The help context is set before show_help runs.
  app.state.help_context = 1;
  common::show_help(app);
}

void choose_uhf(app::App& app) {
  app.data.band = model::band_uhf;
  // The marks follow the band just set, so the menu shows the new choice.
  set_band_marks(app);
}

void choose_vhf(app::App& app) {
  app.data.band = model::band_vhf;
  set_band_marks(app);
}

// File item 5 has no row, so choosing it runs nothing.
constexpr std::array dispatch = {
    Dispatch{menus::file, 1, load_and_mark_band},
    Dispatch{menus::file, 2, files::save_command},
    Dispatch{menus::file, 3, files::delete_command},
    Dispatch{menus::file, 4, files::print_command},
    Dispatch{menus::file, 6, help_command},
    Dispatch{menus::file, 7, exit_command},
    Dispatch{menus::freq_band, menus::uhf, choose_uhf},
    Dispatch{menus::freq_band, menus::vhf, choose_vhf},
    Dispatch{menus::grp_ch, 1, channel::edit_group_count},
    Dispatch{menus::grp_ch, 2, channel::edit_channel_counts},
    Dispatch{menus::data, 1, common::copy_command},
    Dispatch{menus::data, 2, common::clear_command},
    Dispatch{menus::data, 3, channel::channel_data_command},
    Dispatch{menus::data, 4, common::edit_common_data},
    Dispatch{menus::transfer, 1, transfer::program_command},
    Dispatch{menus::transfer, 2, transfer::read_command},
    Dispatch{menus::port, menus::com1, transfer::choose_com1},
    Dispatch{menus::port, menus::com2, transfer::choose_com2},
};

}  // namespace

void run_menu_command(app::App& app, int menu, int item) {
  // A linear search: the first matching row runs, and a choice without a row does nothing.
  for (const Dispatch& d : dispatch) {
    if (d.menu == menu && d.item == item) {
      d.command(app);
      return;
    }
  }
}

}  // namespace shell
