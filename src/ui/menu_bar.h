// SPDX-License-Identifier: GPL-3.0-or-later
// The pull-down menu bar on row 1: menus 1..10 with up to 20 items, access letters reached
// with Alt, shortcut keys, and a choice that stays pending until the program reads it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/terminal.h"
#include "ui/screen.h"

namespace ui {

class MenuBar {
 public:
  static constexpr int max_menus = 10;
  static constexpr int max_items = 20;
  static constexpr int max_shortcuts = 25;
  static constexpr std::uint8_t mark_char = 175;

  void init_menus();
  // state -1 absent, 0 disabled, 1 enabled, 2 enabled and marked (character 175); a text
  // of "-" is a separator. Item 0 is the title on the bar.
  void set_menu_item(int menu, int item, int state, std::string_view text, int access_key_position);
  void set_menu_item_state(int menu, int item, int state);
  int menu_item_state(int menu, int item) const;
  // A one-character key or a two-character extended code; at most 25 shortcuts.
  void set_shortcut_key(int menu, int item, std::string_view key);
  void set_menu_colors(int normal_fore, int normal_back, int access_fore, int disabled_fore,
                       int selected_fore, int selected_back, int selected_access_fore);
  // Called with a menu's number each time its drop-down is about to be shown, so that the
  // program can bring the items' states up to date (the Port menu finds the ports again).
  void on_open(std::function<void(int menu)> hook) { opening_ = std::move(hook); }
  // Draws the bar on row 1. False when the titles do not fit in 80 columns.
  bool draw(Screen& screen) const;
  // A short note at the right end of the bar drawn on row 1, in the colours of a selected
  // title; a long one covers the titles from the right (a title covered in part goes whole).
  // Drawing the bar again takes it off.
  void draw_note(Screen& screen, std::string_view text) const;

  // Offers one event to the menu bar. True when the bar took it: a shortcut of an enabled
  // item, Alt with a title's access letter, a click on row 1, or (when esc_opens) a lone
  // Esc standing in for Alt. Opening a menu runs the menu interaction, reading further
  // events from the terminal and drawing on the screen until the menu closes; the screen
  // is left as it was found.
  bool take_event(const platform::Event& event, Screen& screen, platform::Terminal& terminal,
                  bool esc_opens);

  // Whether a choice is pending.
  bool menu_chosen() const { return pending_; }
  // The menu number of the pending choice, which it clears; 0 when none is pending.
  int take_chosen_menu();
  // The item of the choice last read with take_chosen_menu.
  int chosen_item() const { return chosen_item_; }
  // Forgets the pending choice without reading it.
  void drop_choice() { pending_ = false; }

 private:
  struct Item {
    int state = -1;
    std::string text;
    int access = 0;  // 1-based position of the access letter in text, 0 for none
  };
  struct Menu {
    std::array<Item, max_items + 1> items;  // [0] is the title
  };
  struct Shortcut {
    int menu = 0, item = 0;
    std::string key;
  };
  struct Colors {
    int normal_fore = 0, normal_back = 7, access_fore = 4, disabled_fore = 8;
    int selected_fore = 15, selected_back = 0, selected_access_fore = 12;
  };
  // Where a title sits on row 1; col 0 when the menu has no title.
  struct TitleSpan {
    int col = 0, width = 0;
  };
  // The drop-down of one menu on the screen.
  struct DropDown {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  };

  static bool valid(int menu, int item);
  const Item& item(int menu, int index) const { return menus_[menu].items[index]; }
  std::array<TitleSpan, max_menus + 1> title_spans() const;
  bool has_items(int menu) const;
  bool choosable(int menu, int index) const;
  char access_letter(const Item& it) const;
  int title_with_access(char letter) const;
  int title_at(int col) const;
  DropDown drop_down(int menu) const;
  void draw_title(Screen& screen, int menu, bool selected) const;
  void draw_drop_down(Screen& screen, int menu, int selected) const;
  int next_menu(int menu, int step) const;
  int next_item(int menu, int from, int step) const;
  int first_item(int menu) const;
  void choose(int menu, int index);
  // The open-menu interaction, starting with `menu` open. Ends with a choice or closed.
  void run_open_menu(int menu, Screen& screen, platform::Terminal& terminal);
  // Its keys and clicks; `under` follows the drop-down on show.
  void interact(int menu, Screen& screen, platform::Terminal& terminal, const Screen::Saved& bar,
                Screen::Saved& under);
  // Where the open-menu interaction stands.
  struct OpenMenu {
    int menu = 0;      // the menu open
    int selected = 0;  // its highlighted item, 0 for none
    bool open = true;  // false once the interaction ends
  };
  // Brings the items of the menu about to show up to date, puts back what the previous
  // drop-down covered and saves what this one is going to cover.
  void prepare_drop_down(OpenMenu& at, Screen& screen, Screen::Saved& under);
  void draw_open_menu(const OpenMenu& at, Screen& screen, platform::Terminal& terminal,
                      const Screen::Saved& bar) const;
  void take_open_click(int row, int col, OpenMenu& at);
  void take_title_click(int col, OpenMenu& at) const;
  void take_item_click(int row, const DropDown& box, OpenMenu& at);
  void take_open_key(const platform::Key& key, OpenMenu& at);
  void take_open_letter(const platform::Key& key, OpenMenu& at);
  void go_to_menu(int menu, OpenMenu& at) const;
  void choose_and_close(int index, OpenMenu& at);

  std::array<Menu, max_menus + 1> menus_{};  // [1..10]
  std::vector<Shortcut> shortcuts_;
  Colors colors_;
  bool pending_ = false;
  int pending_menu_ = 0;
  int pending_item_ = 0;
  int chosen_item_ = 0;  // the item of the choice last read with take_chosen_menu
  std::function<void(int)> opening_;
};

}  // namespace ui
