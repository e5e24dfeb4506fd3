// The dialog toolkit: windows, buttons, edit fields, the event loop, message and list boxes
// and the menu bar, all drawn into one Screen and shown through a Terminal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"
#include "ui/menu_bar.h"
#include "ui/screen.h"

namespace ui {

// Event codes of run_dialog / dialog_query(0).
enum DialogEvent : int {
  ev_button_click = 1,
  ev_field_click = 2,
  ev_other_window = 3,
  ev_close_box = 4,
  ev_moved = 5,
  ev_enter = 6,
  ev_tab = 7,
  ev_shift_tab = 8,
  ev_escape = 9,
  ev_up = 10,
  ev_down = 11,
  ev_left = 12,
  ev_right = 13,
  ev_space = 14,
  ev_home = 16,
  ev_end = 17,
  ev_page_up = 18,
  ev_page_down = 19,
  ev_menu = 20,
  ev_plus = 21,
  ev_minus = 22,
};

// Input types of run_dialog.
enum InputType : int {
  input_none = 0,     // focus on a button
  input_digits = 1,   // 0-9
  input_decimal = 3,  // digits, "." only at the decimal position ("_" padding)
  input_code = 4,     // digits, letters, "." and ! # $ % & ' * [ ] ^ _ ` { | } ~ (inserting)
  input_stepped = 6,  // nothing typed; + - Left Right become events
};

enum ButtonKind : int {
  button_push = 1,
  button_check = 2,
  button_option = 3,
  button_area = 4,
  button_vscroll = 6,
  button_hscroll = 7,
};

class Toolkit {
 public:
  explicit Toolkit(platform::Terminal& terminal);

  // Windows and text. Handles 1..10; rows 1..25, columns 1..80 of the inner area.
  void init_windows();
  void open_window(int handle, int row1, int col1, int row2, int col2, int text_fore,
                   int text_back, int fore, int back, int highlight, bool movable, bool closable,
                   bool sizable, bool modal, int border_kind, std::string_view title);
  void close_window(int handle);
  bool window_open(int handle) const;
  void window_locate(int row, int col);
  // Mode 1 truncates at the edge, 2 wraps by character, 3 wraps at words, 4 centres on the
  // line; a negative mode leaves the cursor behind the text.
  void window_print(int mode, std::string_view text);
  void window_line(int row);
  void window_box(int row1, int col1, int row2, int col2);
  void window_color(int fore, int back);

  // Buttons and edit fields of the current window.
  void open_button(int handle, int state, std::string_view label, int row1, int col1, int row2,
                   int col2, int kind);
  void close_button(int handle);
  void set_button_state(int handle, int state);
  int button_state(int handle) const;
  void open_edit_field(int handle, std::string_view text, int row, int col, int fore, int back,
                       int visible_length, int max_length);
  void close_edit_field(int handle);
  std::string edit_field_text(int handle) const;

  // The event loop: waits (blocking) for one event the program must handle.
  void run_dialog(int& current_button, int& current_edit_field, int input_type,
                  int decimal_position);
  int dialog_query(int op);

  int alert_box(int style, std::string_view text, int row1, int col1, int row2, int col2,
                std::string_view label1, std::string_view label2 = "",
                std::string_view label3 = "");
  int list_box(const std::vector<std::string>& items, int count, int width);

  // Menu bar (see MenuBar for the rules).
  void init_menus();
  void set_menu_item(int menu, int item, int state, std::string_view text,
                     int access_key_position);
  void set_menu_item_state(int menu, int item, int state);
  void set_shortcut_key(int menu, int item, std::string_view key);
  void show_menu_bar();
  void set_menu_colors(int normal_fore, int normal_back, int access_fore, int disabled_fore,
                       int selected_fore, int selected_back, int selected_access_fore);
  // Waits for one key (the main loop has nothing else to do, so it sleeps here). Returns
  // "menu" when a menu choice became pending, otherwise the key string (see key_code.h).
  // A lone Esc opens the menu bar, standing in for a press of Alt.
  std::string menu_key();
  int menu_choice(int op);

  // A key typed since the last look, without waiting ("" when none): the check points of
  // long commands use it to notice Esc.
  std::string key_pressed();

  void show_mouse() {}
  void hide_mouse() {}
  void beep();

  // Whole-screen operations of build_screen and the exit.
  void clear_screen(int fore, int back);
  // Shows the screen as it stands now (run_dialog and menu_key do it before they wait).
  void refresh();
  const Screen& screen() const { return screen_; }

 private:
  platform::Terminal& terminal_;
  Screen screen_;
  MenuBar menu_;
  // Window, button and edit field tables and the event latch follow.
};

}  // namespace ui
