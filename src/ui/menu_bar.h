// The pull-down menu bar on row 1: menus 1..10 with up to 20 items, access letters reached
// with Alt, shortcut keys, and a choice that stays pending until the program reads it.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal.h"
#include "ui/screen.h"

namespace ui {

class MenuBar {
 public:
  void init_menus();
  // state -1 absent, 0 disabled, 1 enabled, 2 enabled and marked (character 175); a text
  // of "-" is a separator. Item 0 is the title on the bar.
  void set_menu_item(int menu, int item, int state, std::string_view text,
                     int access_key_position);
  void set_menu_item_state(int menu, int item, int state);
  // A one-character key or a two-character extended code; at most 25 shortcuts.
  void set_shortcut_key(int menu, int item, std::string_view key);
  void set_menu_colors(int normal_fore, int normal_back, int access_fore, int disabled_fore,
                       int selected_fore, int selected_back, int selected_access_fore);
  // Draws the bar on row 1. False when the titles do not fit in 80 columns.
  bool draw(Screen& screen) const;

  // Offers one event to the menu bar. True when the bar took it: a shortcut of an enabled
  // item, Alt with a title's access letter, a click on row 1, or (when esc_opens) a lone
  // Esc standing in for Alt. Opening a menu runs the menu interaction, reading further
  // events from the terminal and drawing on the screen until the menu closes; the screen
  // is left as it was found.
  bool take_event(const platform::Event& event, Screen& screen, platform::Terminal& terminal,
                  bool esc_opens);

  // op 0: the menu number of the pending choice (clears it); 1: its item; 2: -1 while a
  // choice is pending, else 0.
  int menu_choice(int op);
};

}  // namespace ui
