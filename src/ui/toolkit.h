// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog toolkit: windows, buttons, edit fields, the event loop, message and list boxes
// and the menu bar, all drawn into one Screen and shown through a Terminal.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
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

// How a window looks: its colours, its frame and title, and whether it is modal or sizable.
// The default is the program's dialog: black on light grey in a single-line frame, modal, with
// bright white for the highlight. Windows here never move and have no close box.
struct WindowStyle {
  int text_fore = 0;
  int text_back = 7;
  int frame_fore = 0;
  int frame_back = 7;
  int highlight = 15;
  bool sizable = false;  // buttons cannot be opened on a window that can be re-sized
  bool modal = true;
  bool framed = true;
  std::string_view title = "";
};

// The program cannot go on (the menu bar does not fit): main catches it, restores the
// terminal and shows what() before it ends.
struct FatalStop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Geometry. A window's rectangle row1..row2, col1..col2 is its inner area in screen
// coordinates; the single-line frame is drawn one cell outside it (clipped at the screen
// edge), the title centred in the top frame line. Window coordinates count from the inner
// area: window_locate(1, 1) is its top-left cell, row 0 and row (height + 1) are the frame
// lines (text may be printed on them), column 0 and column (width + 1) the frame columns.
// Buttons, fields, window_line and window_box use the same window coordinates. With no
// window open, the whole screen serves as a frameless window 0 in the colours of the last
// clear_screen.
//
// Focus as drawn by run_dialog: the focused typed field (input types 1, 3, 4) is shown in its
// colours swapped, with the terminal's cursor at the insertion point while run_dialog waits
// (the cursor is hidden everywhere else); a field that loses the focus is drawn plain again.
// Stepped fields (type 6) are left to the program, which prints their values itself. A push
// button in state 2 is drawn in the window's highlight colour; a check or option button with
// the focus likewise.
class Toolkit {
 public:
  explicit Toolkit(platform::Terminal& terminal);

  // Windows and text. Handles 1..10.
  void init_windows();
  void open_window(int handle, int row1, int col1, int row2, int col2,
                   const WindowStyle& style = {});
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
  void set_menu_item(int menu, int item, int state, std::string_view text, int access_key_position);
  void set_menu_item_state(int menu, int item, int state);
  void set_shortcut_key(int menu, int item, std::string_view key);
  void show_menu_bar();
  // `hook` runs with a menu's number before its drop-down is shown (see MenuBar::on_open).
  void on_menu_open(std::function<void(int menu)> hook) { menu_.on_open(std::move(hook)); }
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
  // Shows the screen and waits for a key or for `also` (a printer's output, say): the key
  // typed, or "" when `also` came first.
  std::string key_or(const platform::WakeUp& also);

  // Runs `step` each time the toolkit is about to wait for the user (run_dialog, menu_key,
  // key_or), when whatever a command changed is in place: the shell brings the rescue file's
  // copy of the data set up to date there. An empty step runs nothing.
  void set_wait_step(std::function<void()> step) { wait_step_ = std::move(step); }

  void show_mouse() {}
  void hide_mouse() {}
  void beep();

  // Whole-screen operations of build_screen and the exit.
  void clear_screen(int fore, int back);
  // Shows the screen as it stands now (run_dialog and menu_key do it before they wait).
  void refresh();
  const Screen& screen() const { return screen_; }
  // The window printing and the buttons and fields now belong to (0 when none is open).
  int current_window() const;

 private:
  struct Button {
    int handle = 0;
    int state = 1;
    int kind = button_push;
    std::string label;
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;  // window coordinates
  };
  struct EditField {
    int handle = 0;
    std::string text;  // always max_length bytes
    int row = 0, col = 0;
    std::uint8_t attr = 0;
    int visible_length = 1;
    int max_length = 1;
    int cursor = 0;           // 0-based position in text
    int offset = 0;           // first character shown when max_length > visible_length
    bool cursor_set = false;  // a click placed the cursor; keep it when the focus arrives
  };
  struct Window {
    bool open = false;
    int row1 = 1, col1 = 1, row2 = platform::screen_rows, col2 = platform::screen_cols;
    int text_fore = 15, text_back = 0, highlight = 15;
    std::uint8_t frame_attr = 0;
    std::uint8_t print_attr = attribute(15, 0);
    bool framed = false;
    bool modal = false;
    bool sizable = false;
    int cursor_row = 1, cursor_col = 1;
    int focused_field = 0;   // typed field last drawn focused
    int focused_button = 0;  // check or option button last drawn focused
    Screen::Saved under;     // what the window covers
    std::vector<Button> buttons;
    std::vector<EditField> fields;
    int height() const { return row2 - row1 + 1; }
    int width() const { return col2 - col1 + 1; }
  };
  // What ended the last run_dialog, and the copy dialog_query(0) latches.
  struct EventRecord {
    int code = 0;
    int button = 0;
    int field = 0;
    int window = 0;
    int row = 0, col = 0;  // screen position of a click
  };

  static constexpr int max_windows = 10;
  static constexpr int max_buttons = 50;
  static constexpr int max_fields = 20;

  Window& current();
  const Window& current() const;
  Window* window_at(int row, int col);  // the topmost open window covering a screen cell
  void draw_frame(const Window& w, std::string_view title);
  void put_text(const Window& w, int row, int col, std::string_view text, std::uint8_t attr,
                int last_col);
  Button* find_button(Window& w, int handle);
  const Button* find_button(const Window& w, int handle) const;
  EditField* find_field(Window& w, int handle);
  void draw_button(const Window& w, const Button& b, bool focused);
  void draw_field(const Window& w, const EditField& f, bool focused);
  int button_count() const;
  int field_count() const;

  // Column of push button `index` (0-based) of `count` spread evenly over a row: each centred
  // in its equal share.
  static int spread_column(int index, int count, int width, int label_length);
  int free_window_handle() const;  // the highest handle not in use, 0 when none

  // run_dialog's parts.
  void show_focus(int current_button, int current_edit_field, int input_type, int decimal_position);
  bool take_key(const platform::Key& key, int current_edit_field, int input_type,
                int decimal_position, EventRecord& event);
  bool take_click(int row, int col, EventRecord& event);
  bool offer_to_menu(const platform::Event& event, bool esc_opens);

  void before_waiting() {
    if (wait_step_) wait_step_();
  }

  platform::Terminal& terminal_;
  std::function<void()> wait_step_;
  Screen screen_;
  MenuBar menu_;
  std::array<Window, max_windows + 1> windows_{};  // [0] is the bare screen
  std::vector<int> stack_;                         // open windows, bottom first
  EventRecord last_event_, latched_;
  bool cursor_shown_ = false;  // run_dialog is waiting with a cursor in a field
  int cursor_row_ = 0, cursor_col_ = 0;
};

}  // namespace ui
