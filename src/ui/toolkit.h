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
#include "ui/field_editing.h"
#include "ui/menu_bar.h"
#include "ui/screen.h"

namespace ui {

// A rectangle of cells, its edges included: screen rows 1..25 and columns 1..80, or window
// coordinates where a call says so. Write it with the names: Rect{.top = 9, .left = 12,
// .bottom = 13, .right = 68}.
struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool operator==(const Rect&) const = default;
};

// What ended a run_dialog (dialog_event()). The input types of run_dialog, InputType, are in
// ui/field_editing.h.
enum class DialogEvent {
  none,
  button_click,  // clicked_button() names it
  field_click,   // clicked_field() names it
  other_window,  // a click on a window below a modeless one; clicked_window() names it
  enter,
  tab,
  shift_tab,
  escape,
  up,
  down,
  left,   // input type stepped only
  right,  // input type stepped only
  space,
  home,
  end,
  page_up,
  page_down,
  menu,   // a menu choice is pending (menu_chosen())
  plus,   // input type stepped only
  minus,  // input type stepped only
  undo,   // Ctrl-Z, whatever the focused field takes
  redo,   // Ctrl-Y, likewise
};

enum class ButtonKind {
  push,     // "<label>"; state 2 is the one Enter activates, drawn in the highlight
  check,    // "[X] label" in state 2, "[ ] label" in state 1
  option,   // "(*) label" in state 2, "( ) label" in state 1
  area,     // an invisible clickable rectangle
  vscroll,  // a scroll bar; its state is the thumb's place on the track
  hscroll,
};

// How window_print lays out its text from the cursor.
enum class PrintMode {
  cut,         // as written, cut at the window's edge
  wrap,        // wrapped character by character
  wrap_words,  // wrapped at word boundaries
  centred,     // centred on the cursor's line
};

// Where window_print leaves the cursor: at the start of the next line, or right behind the
// text (so that the next print goes on where this one stopped).
enum class CursorAfter { next_line, behind_text };

// How an alert box lays out its lines.
enum class AlertStyle { left_aligned, centred };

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

// Geometry. A window's rectangle is its inner area in screen
// coordinates; the single-line frame is drawn one cell outside it (clipped at the screen
// edge), the title centred in the top frame line. Window coordinates count from the inner
// area: window_locate(1, 1) is its top-left cell, row 0 and row (height + 1) are the frame
// lines (text may be printed on them), column 0 and column (width + 1) the frame columns.
// Buttons, fields, window_line and window_box use the same window coordinates. With no
// window open, the whole screen serves as a frameless window 0 in the colours of the last
// clear_screen.
//
// Focus as drawn by run_dialog: the focused typed field (digits, decimal, code) is shown in its
// colours swapped, with the terminal's cursor at the insertion point while run_dialog waits
// (the cursor is hidden everywhere else); a field that loses the focus is drawn plain again.
// Stepped fields are left to the program, which prints their values itself. A push
// button in state 2 is drawn in the window's highlight colour; a check or option button with
// the focus likewise.
class Toolkit {
 public:
  explicit Toolkit(platform::Terminal& terminal);

  // Windows and text. Handles 1..10.
  void init_windows();
  void open_window(int handle, Rect area, const WindowStyle& style = {});
  void close_window(int handle);
  bool window_open(int handle) const;
  void window_locate(int row, int col);
  void window_print(PrintMode mode, std::string_view text,
                    CursorAfter after = CursorAfter::next_line);
  void window_line(int row);
  // A single-line box drawn in the current window; `box` in window coordinates.
  void window_box(Rect box);
  void window_color(int fore, int back);

  // Buttons and edit fields of the current window. A button's `place` is in window
  // coordinates; push, check and option buttons take only its top and left (their size
  // follows the label), a vertical scroll bar its top, left and bottom, a horizontal one its
  // top, left and right.
  void open_button(int handle, int state, std::string_view label, Rect place, ButtonKind kind);
  void close_button(int handle);
  void set_button_state(int handle, int state);
  int button_state(int handle) const;
  void open_edit_field(int handle, std::string_view text, int row, int col, int fore, int back,
                       int visible_length, int max_length);
  void close_edit_field(int handle);
  std::string edit_field_text(int handle) const;

  // The event loop: waits (blocking) for one event the program must handle.
  void run_dialog(int& current_button, int& current_edit_field, InputType input_type,
                  int decimal_position);
  // What ended the last run_dialog. Reading it also takes that event's button, field and
  // window for the three calls below, which answer for it until dialog_event is read again.
  DialogEvent dialog_event();
  int clicked_button() const;  // 0 unless a button_click
  int clicked_field() const;   // 0 unless a field_click
  int clicked_window() const;

  // A message box at `box` (screen coordinates): `text` is its lines, each ended by "|", and
  // up to three push buttons are spread on its last row. Returns the number of the button
  // chosen (1..3), or 0 for Esc when no button is labelled "Cancel".
  int alert_box(AlertStyle style, std::string_view text, Rect box, std::string_view label1,
                std::string_view label2 = "", std::string_view label3 = "");
  int list_box(const std::vector<std::string>& items, int count, int width);

  // Menu bar (see MenuBar for the rules).
  void init_menus();
  void set_menu_item(int menu, int item, int state, std::string_view text, int access_key_position);
  void set_menu_item_state(int menu, int item, int state);
  void set_shortcut_key(int menu, int item, std::string_view key);
  void show_menu_bar();
  // The menu bar with a note at its right end (MenuBar::draw_note); show_menu_bar takes it off.
  void show_menu_note(std::string_view text);
  // `hook` runs with a menu's number before its drop-down is shown (see MenuBar::on_open).
  void on_menu_open(std::function<void(int menu)> hook) { menu_.on_open(std::move(hook)); }
  void set_menu_colors(int normal_fore, int normal_back, int access_fore, int disabled_fore,
                       int selected_fore, int selected_back, int selected_access_fore);
  // Waits for one key (the main loop has nothing else to do, so it sleeps here), at most
  // `timeout_ms` when that is not negative. Returns "menu" when a menu choice became pending,
  // otherwise the key string (see key_code.h); "" when the time was up or nothing came that
  // the program reads. A lone Esc opens the menu bar, standing in for a press of Alt; Ctrl-Z
  // and Ctrl-Y in an open menu beep and are dropped.
  std::string menu_key(int timeout_ms = -1);
  // How many rows of the screen the terminal shows: 25, or 24 in a terminal of 24 lines.
  int visible_rows() const { return terminal_.shown_rows(); }
  // Whether a menu choice is pending; take_chosen_menu() reads its menu number and clears
  // it (0 when none is pending), chosen_item() is then the item of the choice last taken.
  bool menu_chosen() const { return menu_.menu_chosen(); }
  int take_chosen_menu() { return menu_.take_chosen_menu(); }
  int chosen_item() const { return menu_.chosen_item(); }
  // Forgets a pending choice unread (one made where the program takes no command).
  void drop_menu_choice() { menu_.drop_choice(); }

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
  friend class ListBox;  // one run of list_box, in ui/list_box.cpp

  struct Button {
    int handle = 0;
    int state = 1;
    ButtonKind kind = ButtonKind::push;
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
  // What ended the last run_dialog, and the copy dialog_event() latches.
  struct EventRecord {
    DialogEvent code = DialogEvent::none;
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
  void show_focus(int current_button, int current_edit_field, InputType input_type,
                  int decimal_position);
  bool take_key(const platform::Key& key, int current_edit_field, InputType input_type,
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
