// The dispatch table of the main loop. Commands live with their subsystems; each line here
// names one.
#include "shell/menu_commands.h"

#include <array>

#include "shell/menu_table.h"

namespace shell {

namespace {

using Command = void (*)(App&);

struct Dispatch {
  int menu;
  int item;
  Command command;
};

void exit_command(App& app) { app.state.quit_requested = -1; }

void choose_uhf(App& app) {
  app.data.band = band_uhf;
  set_band_marks(app);
}

void choose_vhf(App& app) {
  app.data.band = band_vhf;
  set_band_marks(app);
}

constexpr std::array dispatch = {
    Dispatch{menus::file, 7, exit_command},
    Dispatch{menus::freq_band, menus::uhf, choose_uhf},
    Dispatch{menus::freq_band, menus::vhf, choose_vhf},
};

}  // namespace

void run_menu_command(App& app, int menu, int item) {
  for (const Dispatch& d : dispatch) {
    if (d.menu == menu && d.item == item) {
      d.command(app);
      return;
    }
  }
}

}  // namespace shell
