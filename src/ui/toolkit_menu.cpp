// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's side of the menu bar: the calls the program makes, handed to the MenuBar, and
// the main loop's wait for a key or a menu choice.
#include "ui/key_code.h"
#include "ui/leave_request.h"
#include "ui/toolkit.h"

namespace ui {

void Toolkit::init_menus() {
  menu_.init_menus();
}

void Toolkit::set_menu_item(int menu, int item, int state, std::string_view text,
                            int access_key_position) {
  menu_.set_menu_item(menu, item, state, text, access_key_position);
}

void Toolkit::set_menu_item_state(int menu, int item, int state) {
  menu_.set_menu_item_state(menu, item, state);
}

void Toolkit::set_shortcut_key(int menu, int item, std::string_view key) {
  menu_.set_shortcut_key(menu, item, key);
}

void Toolkit::set_menu_colors(int normal_fore, int normal_back, int access_fore, int disabled_fore,
                              int selected_fore, int selected_back, int selected_access_fore) {
  menu_.set_menu_colors(normal_fore, normal_back, access_fore, disabled_fore, selected_fore,
                        selected_back, selected_access_fore);
}

void Toolkit::show_menu_bar() {
  if (menu_.draw(screen_)) return;
  constexpr std::string_view message = "Menu bar longer than screen!  Cannot function!";
  screen_.fill(1, 1, 1, platform::screen_cols, ' ', attribute(15, 0));
  screen_.text(1, 1, message, attribute(15, 0));
  refresh();
  throw FatalStop(std::string(message));
}

void Toolkit::show_menu_note(std::string_view text) {
  show_menu_bar();
  menu_.draw_note(screen_, text);
}

std::string Toolkit::menu_key(int timeout_ms) {
  refresh();
  before_waiting();
  const platform::Event event = terminal_.next_command_event(timeout_ms);
  if (event.kind == platform::Event::Kind::leave) throw LeaveRequested{};
  if (event.kind == platform::Event::Kind::resize) return {};  // shown again on the next call
  if (offer_to_menu(event, true) && menu_.menu_chosen()) return "menu";
  return event.kind == platform::Event::Kind::key ? key_code(event.key) : std::string();
}

}  // namespace ui
