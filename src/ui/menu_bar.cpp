// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: its table of titles and items, drawing the bar and the drop-downs, shortcut
// keys, and the keyboard and mouse interaction while a menu is open.
#include "ui/menu_bar.h"

#include <algorithm>
#include <cctype>

#include "ui/key_code.h"
#include "ui/leave_request.h"

namespace ui {

namespace {

// title_spans starts counting at this column, so with "File" as the first title it covers columns
// 2..5.
constexpr int bar_first_col = 2;  // titles start one column in from the left edge
// "File" at column 2 with width 4 puts the next title at 2 + 4 + 2 = 8.
constexpr int title_gap = 2;      // blanks between two titles
// set_menu_item cuts a title text to this many characters.
constexpr int max_title_length = 15;
// set_menu_item cuts an item text to this many characters. drop_down sizes the box from the cut
// texts.
constexpr int max_item_length = 30;
// Drop-downs hang from this row, just under the bar on row 1.
constexpr int dropdown_row = 2;

// Single-line frame characters of the PC character set.
constexpr std::uint8_t frame_h = 196, frame_v = 179, corner_tl = 218, corner_tr = 191,
                       corner_bl = 192, corner_br = 217, tee_left = 195, tee_right = 180;

// A separator item counts as a row of the drop-down and is drawn as a tee line. It is never
// choosable and adds nothing to the box width.
bool is_separator(std::string_view text) {
  return text == "-";
}

// Access letters are compared upper-cased. The cast to unsigned char keeps bytes above 127 from
// reaching toupper as negative values.
char fold(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

// Item 0 is the menu's title, and items 1..max_items are its entries.
bool MenuBar::valid(int menu, int item) {
  return menu >= 1 && menu <= max_menus && item >= 0 && item <= max_items;
}

// This also drops a choice that take_chosen_menu has not yet handed over.
void MenuBar::init_menus() {
  menus_ = {};
  shortcuts_.clear();
  pending_ = false;
  pending_menu_ = pending_item_ = chosen_item_ = 0;
}

void MenuBar::set_menu_item(int menu, int item, int state, std::string_view text,
                            int access_key_position) {
  // A state runs from -1 to 2: -1 is hidden (skipped everywhere), 0 is drawn disabled, 1 can be
  // chosen, and 2 can be chosen and shows mark_char. A call out of range changes nothing.
  if (!valid(menu, item) || state < -1 || state > 2) return;
  const std::size_t limit = item == 0 ? max_title_length : max_item_length;
  Item& it = menus_[menu].items[item];
  it.state = state;
  it.text = std::string(text.substr(0, limit));
  // The access position is 1-based and is checked against the cut text. "Save" with position 5
  // gets 0, meaning no access letter.
  it.access = access_key_position >= 1 && access_key_position <= static_cast<int>(it.text.size())
                  ? access_key_position
                  : 0;
}

void MenuBar::set_menu_item_state(int menu, int item, int state) {
  // Only the state changes; the text and access letter stay as they were.
  if (!valid(menu, item) || state < -1 || state > 2) return;
  menus_[menu].items[item].state = state;
}

int MenuBar::menu_item_state(int menu, int item) const {
  // An invalid menu or item reads as -1, the same as a hidden one.
  return valid(menu, item) ? menus_[menu].items[item].state : -1;
}

void MenuBar::set_shortcut_key(int menu, int item, std::string_view key) {
  // A key is one byte or a two-byte extended code from key_code. Setting a key again for the same
  // item replaces it.
  if (!valid(menu, item) || key.empty() || key.size() > 2) return;
  for (Shortcut& s : shortcuts_) {
    if (s.menu == menu && s.item == item) {
      s.key = std::string(key);
      return;
    }
  }
  // New shortcuts past max_shortcuts are dropped. When two shortcuts share a key, take_event uses
  // the first one in this list.
  if (static_cast<int>(shortcuts_.size()) >= max_shortcuts) return;
  shortcuts_.push_back({menu, item, std::string(key)});
}

void MenuBar::set_menu_colors(int normal_fore, int normal_back, int access_fore, int disabled_fore,
                              int selected_fore, int selected_back, int selected_access_fore) {
  colors_ = {normal_fore,   normal_back,   access_fore,         disabled_fore,
             selected_fore, selected_back, selected_access_fore};
}

std::array<MenuBar::TitleSpan, MenuBar::max_menus + 1> MenuBar::title_spans() const {
  // Hidden titles keep width 0 and take no room, so the next visible title moves into their place.
  // Entry 0 stays unused.
  std::array<TitleSpan, max_menus + 1> spans{};
  int col = bar_first_col;
  for (int m = 1; m <= max_menus; ++m) {
    const Item& title = item(m, 0);
    if (title.state < 0) continue;
    spans[m] = {col, static_cast<int>(title.text.size())};
    col += spans[m].width + title_gap;
  }
  return spans;
}

// Disabled items and separators also count. A menu with none of them is never opened.
bool MenuBar::has_items(int menu) const {
  for (int i = 1; i <= max_items; ++i)
    if (item(menu, i).state >= 0) return true;
  return false;
}

bool MenuBar::choosable(int menu, int index) const {
  if (index < 1 || index > max_items) return false;
  const Item& it = item(menu, index);
  return it.state >= 1 && !is_separator(it.text);
}

// A blank at the access position counts as no letter, so it matches no key.
char MenuBar::access_letter(const Item& it) const {
  if (it.access == 0) return 0;
  const char c = it.text[static_cast<std::size_t>(it.access - 1)];
  return c == ' ' ? 0 : fold(c);
}

int MenuBar::title_with_access(char letter) const {
  for (int m = 1; m <= max_menus; ++m) {
    const Item& title = item(m, 0);
    // Titles are searched from menu 1, and the first enabled title with a matching letter wins.
    if (title.state >= 1 && access_letter(title) != 0 && access_letter(title) == fold(letter))
      return m;
  }
  return 0;
}

int MenuBar::title_at(int col) const {
  const auto spans = title_spans();
  for (int m = 1; m <= max_menus; ++m) {
    const TitleSpan& s = spans[m];
    // The span includes one blank on each side, the same strip draw_title highlights. "File" at
    // column 2 answers for columns 1..6, and "Edit" at column 8 answers for columns 7..12.
    if (s.width > 0 && col >= s.col - 1 && col <= s.col + s.width) return m;
  }
  return 0;
}

MenuBar::DropDown MenuBar::drop_down(int menu) const {
  int rows = 0;
  int width = 0;
  for (int i = 1; i <= max_items; ++i) {
    const Item& it = item(menu, i);
    if (it.state < 0) continue;
    ++rows;
    if (!is_separator(it.text)) width = std::max(width, static_cast<int>(it.text.size()));
  }
  // Frame, the mark column, the text, one blank, frame.
  const int outer = width + 4;
  int col1 = std::max(1, title_spans()[menu].col - 1);
  // A box that would pass the right edge is pushed left so that it ends on the last column: on 80
  // columns a 13-wide box starting at 75 starts at 68.
  if (col1 + outer - 1 > platform::screen_cols) col1 = platform::screen_cols - outer + 1;
  return {dropdown_row, col1, dropdown_row + rows + 1, col1 + outer - 1};
}

bool MenuBar::draw(Screen& screen) const {
  const auto spans = title_spans();
  // Only the last visible title can run past the edge, so it alone is checked. On false nothing
  // has been drawn.
  for (int m = max_menus; m >= 1; --m) {
    if (spans[m].width > 0) {
      if (spans[m].col + spans[m].width - 1 > platform::screen_cols) return false;
      break;
    }
  }
  screen.fill(1, 1, 1, platform::screen_cols, ' ',
              attribute(colors_.normal_fore, colors_.normal_back));
  for (int m = 1; m <= max_menus; ++m)
    if (spans[m].width > 0) draw_title(screen, m, false);
  return true;
}

void MenuBar::draw_note(Screen& screen, std::string_view text) const {
  // The note sits at the right end with a blank on each side. "Saved" on 80 columns takes the 7
  // columns from 74 on.
  const std::string shown = " " + std::string(text.substr(0, platform::screen_cols - 2)) + " ";
  const int col = platform::screen_cols - static_cast<int>(shown.size()) + 1;
  // A title the note covers in part goes whole.
  for (const TitleSpan& span : title_spans())
    if (span.width > 0 && span.col < col && span.col + span.width > col)
      screen.fill(1, span.col, 1, col - 1, ' ',
                  attribute(colors_.normal_fore, colors_.normal_back));
  screen.text(1, col, shown, attribute(colors_.selected_fore, colors_.selected_back));
}

void MenuBar::draw_title(Screen& screen, int menu, bool selected) const {
  const TitleSpan span = title_spans()[menu];
  const Item& title = item(menu, 0);
  const int back = selected ? colors_.selected_back : colors_.normal_back;
  const int fore = selected           ? colors_.selected_fore
                   : title.state == 0 ? colors_.disabled_fore
                                      : colors_.normal_fore;
  // Only a selected title fills its surrounding blanks. An unselected one relies on the fill in
  // draw or on the saved bar being restored.
  if (selected) screen.fill(1, span.col - 1, 1, span.col + span.width, ' ', attribute(fore, back));
  screen.text(1, span.col, title.text, attribute(fore, back));
  // The access letter is coloured and underlined, so that it shows without colours too; a
  // blank in its place is left as it is.
  if (title.state >= 1 && access_letter(title) != 0) {
    const int access_fore = selected ? colors_.selected_access_fore : colors_.access_fore;
    screen.set_attr(1, span.col + title.access - 1, attribute(access_fore, back));
    screen.underline(1, span.col + title.access - 1);
  }
}

void MenuBar::draw_drop_down(Screen& screen, int menu, int selected) const {
  const DropDown box = drop_down(menu);
  const std::uint8_t frame = attribute(colors_.normal_fore, colors_.normal_back);
  screen.put(box.row1, box.col1, corner_tl, frame);
  screen.put(box.row1, box.col2, corner_tr, frame);
  screen.put(box.row2, box.col1, corner_bl, frame);
  screen.put(box.row2, box.col2, corner_br, frame);
  screen.fill(box.row1, box.col1 + 1, box.row1, box.col2 - 1, frame_h, frame);
  screen.fill(box.row2, box.col1 + 1, box.row2, box.col2 - 1, frame_h, frame);
  int row = box.row1;
  // Rows are counted over visible items only. take_item_click counts them the same way, so a
  // clicked row matches the item drawn there.
  for (int i = 1; i <= max_items; ++i) {
    const Item& it = item(menu, i);
    if (it.state < 0) continue;
    ++row;
    if (is_separator(it.text)) {
      screen.put(row, box.col1, tee_left, frame);
      screen.fill(row, box.col1 + 1, row, box.col2 - 1, frame_h, frame);
      screen.put(row, box.col2, tee_right, frame);
      continue;
    }
    const bool on = i == selected;
    const int back = on ? colors_.selected_back : colors_.normal_back;
    const int fore = on              ? colors_.selected_fore
                     : it.state == 0 ? colors_.disabled_fore
                                     : colors_.normal_fore;
    screen.put(row, box.col1, frame_v, frame);
    screen.fill(row, box.col1 + 1, row, box.col2 - 1, ' ', attribute(fore, back));
    screen.put(row, box.col2, frame_v, frame);
    // Column col1 + 1 is the mark column, and the text starts one column later. That is why the
    // access letter sits at col1 + 1 + access.
    if (it.state == 2) screen.put(row, box.col1 + 1, mark_char, attribute(fore, back));
    screen.text(row, box.col1 + 2, it.text, attribute(fore, back));
    if (it.state >= 1 && it.access > 0) {
      const int access_fore = on ? colors_.selected_access_fore : colors_.access_fore;
      screen.set_attr(row, box.col1 + 1 + it.access, attribute(access_fore, back));
    }
  }
}

int MenuBar::next_menu(int menu, int step) const {
  // Menus without items (a spacer, a hint) are passed over: there is nothing to open.
  for (int n = 1; n <= max_menus; ++n) {
    // The double modulo keeps negative steps in range: from menu 1 with step -1, (0 - 1) % M is
    // -1, then + M and % M give M - 1, and + 1 gives menu M.
    const int m = ((menu - 1 + step * n) % max_menus + max_menus) % max_menus + 1;
    if (item(m, 0).state >= 1 && has_items(m)) return m;
  }
  // When no other menu can open, the menu stays where it is. take_event's call with 0 then gets 0
  // back.
  return menu;
}

int MenuBar::next_item(int menu, int from, int step) const {
  for (int n = 1; n <= max_items; ++n) {
    const int i = ((from - 1 + step * n) % max_items + max_items) % max_items + 1;
    if (choosable(menu, i)) return i;
  }
  // With no other choosable item, Up and Down leave the selection where it is.
  return from;
}

int MenuBar::first_item(int menu) const {
  for (int i = 1; i <= max_items; ++i)
    if (choosable(menu, i)) return i;
  // Zero means no choosable item. Up, Down and Enter then do nothing.
  return 0;
}

// The choice is only recorded here; take_chosen_menu hands it over later, once.
void MenuBar::choose(int menu, int index) {
  pending_ = true;
  pending_menu_ = menu;
  pending_item_ = index;
}

// Returns true when the event was used. Every click on row 1 is used, even one that hits no title.
bool MenuBar::take_event(const platform::Event& event, Screen& screen, platform::Terminal& terminal,
                         bool esc_opens) {
  using platform::Event;
  using platform::KeyName;
  if (event.kind == Event::Kind::click) {
    if (event.row != 1) return false;
    const int m = title_at(event.col);
    if (m != 0 && item(m, 0).state >= 1 && has_items(m)) run_open_menu(m, screen, terminal);
    return true;
  }
  if (event.kind != Event::Kind::key) return false;
  const platform::Key& key = event.key;
  if (key.name == KeyName::character && key.alt) {
    const int m = title_with_access(static_cast<char>(key.ch));
    if (m == 0) return false;
    run_open_menu(m, screen, terminal);
    return true;
  }
  if (key.name == KeyName::escape && esc_opens) {
    const int m = next_menu(0, 1);
    if (m == 0 || !has_items(m)) return false;
    run_open_menu(m, screen, terminal);
    return true;
  }
  const std::string code = key_code(key);
  if (code.empty()) return false;
  for (const Shortcut& s : shortcuts_) {
    if (s.key == code) {
      // A shortcut whose item cannot be chosen lets the key go on as unused. Later shortcuts with
      // the same key are not tried.
      if (!choosable(s.menu, s.item)) return false;
      choose(s.menu, s.item);
      return true;
    }
  }
  return false;
}

// Restore's destructor also runs when LeaveRequested leaves interact, so the bar and the area
// under the drop-down come back even then. The final show is reached only on a normal return.
void MenuBar::run_open_menu(int menu, Screen& screen, platform::Terminal& terminal) {
  // However the interaction ends, the screen is left as it was found.
  struct Restore {
    Screen& screen;
    Screen::Saved bar;
    Screen::Saved under;  // what the drop-down on show covers
    ~Restore() {
      screen.restore(under);
      screen.restore(bar);
    }
  };
  {
    Restore saved{screen, screen.save(1, 1, 1, platform::screen_cols), {}};
    interact(menu, screen, terminal, saved.bar, saved.under);
  }
  terminal.show(screen.cells(), platform::Cursor{});
}

void MenuBar::interact(int menu, Screen& screen, platform::Terminal& terminal,
                       const Screen::Saved& bar, Screen::Saved& under) {
  using platform::Event;
  OpenMenu at{menu, first_item(menu)};
  int shown = 0;  // the menu whose drop-down is on the screen
  // The drop-down area is prepared only when the menu changes. The title and drop-down are redrawn
  // on every pass, from the saved bar.
  while (at.open) {
    if (shown != at.menu) {
      prepare_drop_down(at, screen, under);
      shown = at.menu;
    }
    draw_open_menu(at, screen, terminal, bar);
    const Event ev = terminal.next_event(-1);
    // The user's wish to leave ends the interaction at once; the shell ends the run.
    if (ev.kind == Event::Kind::leave) throw LeaveRequested{};
    if (ev.kind == Event::Kind::click)
      take_open_click(ev.row, ev.col, at);
    else if (ev.kind == Event::Kind::key && history_key(ev.key) != HistoryKey::none)
      terminal.beep();  // undo and redo wait until the menu is closed
    else if (ev.kind == Event::Kind::key)
      take_open_key(ev.key, at);
  }
}

void MenuBar::prepare_drop_down(OpenMenu& at, Screen& screen, Screen::Saved& under) {
  // opening_ may change which items exist and can be chosen, so the selection is found again after
  // it runs.
  if (opening_) {
    opening_(at.menu);
    at.selected = first_item(at.menu);  // the items that can be chosen may have changed
  }
  // The old drop-down's area is put back before the new one is saved. Otherwise the saved copy
  // would hold the old drop-down.
  screen.restore(under);
  under = {};
  if (has_items(at.menu)) {
    const DropDown box = drop_down(at.menu);
    under = screen.save(box.row1, box.col1, box.row2, box.col2);
  }
}

void MenuBar::draw_open_menu(const OpenMenu& at, Screen& screen, platform::Terminal& terminal,
                             const Screen::Saved& bar) const {
  // The clean bar is restored first, so the previously highlighted title loses its highlight.
  screen.restore(bar);
  draw_title(screen, at.menu, true);
  if (has_items(at.menu)) draw_drop_down(screen, at.menu, at.selected);
  terminal.show(screen.cells(), platform::Cursor{});
}

// A click on the bar, on an item, on the drop-down's frame (which does nothing) or elsewhere
// (which closes the menu).
void MenuBar::take_open_click(int row, int col, OpenMenu& at) {
  const DropDown box = drop_down(at.menu);
  // In a menu without items there is no box, so every click below the bar closes it.
  if (row == 1) {
    take_title_click(col, at);
  } else if (has_items(at.menu) && row > box.row1 && row < box.row2 && col >= box.col1 &&
             col <= box.col2) {
    take_item_click(row, box, at);
  } else if (!(has_items(at.menu) && row >= box.row1 && row <= box.row2 && col >= box.col1 &&
               col <= box.col2)) {
    at.open = false;
  }
}

// Another title with items opens its menu; the open title does nothing, nor does a title that
// cannot open; the bar beside the titles closes the menu.
void MenuBar::take_title_click(int col, OpenMenu& at) const {
  const int t = title_at(col);
  if (t != 0 && t != at.menu && item(t, 0).state >= 1 && has_items(t))
    go_to_menu(t, at);
  else if (t == 0)
    at.open = false;
}

// The item on the drop-down's row `row` is chosen when it can be.
void MenuBar::take_item_click(int row, const DropDown& box, OpenMenu& at) {
  int item_row = box.row1;
  for (int i = 1; i <= max_items; ++i) {
    if (item(at.menu, i).state < 0) continue;
    if (++item_row == row) {
      // A row holding a separator or a disabled item is taken but does nothing.
      if (choosable(at.menu, i)) choose_and_close(i, at);
      return;
    }
  }
}

void MenuBar::take_open_key(const platform::Key& key, OpenMenu& at) {
  using platform::KeyName;
  switch (key.name) {
    case KeyName::left:
      go_to_menu(next_menu(at.menu, -1), at);
      break;
    case KeyName::right:
      go_to_menu(next_menu(at.menu, 1), at);
      break;
    case KeyName::up:
      // With no choosable item the selection stays at 0.
      if (at.selected != 0) at.selected = next_item(at.menu, at.selected, -1);
      break;
    case KeyName::down:
      if (at.selected != 0) at.selected = next_item(at.menu, at.selected, 1);
      break;
    case KeyName::enter:
      if (choosable(at.menu, at.selected)) choose_and_close(at.selected, at);
      break;
    case KeyName::escape:
      at.open = false;
      break;
    case KeyName::character:
      take_open_letter(key, at);
      break;
    default:
      break;
  }
}

// Alt with a title's access letter opens that menu; a letter alone (or Alt with a letter no
// title has) chooses the open menu's item with that access letter.
void MenuBar::take_open_letter(const platform::Key& key, OpenMenu& at) {
  // Alt with a title letter whose menu has no items falls through and is tried as an item letter.
  if (key.alt) {
    const int t = title_with_access(static_cast<char>(key.ch));
    if (t != 0 && has_items(t)) {
      go_to_menu(t, at);
      return;
    }
  }
  const char letter = fold(static_cast<char>(key.ch));
  for (int i = 1; i <= max_items; ++i) {
    // The letter != 0 test keeps a key whose byte is 0 from matching items that have no access
    // letter.
    if (choosable(at.menu, i) && access_letter(item(at.menu, i)) == letter && letter != 0) {
      choose_and_close(i, at);
      return;
    }
  }
}

void MenuBar::go_to_menu(int menu, OpenMenu& at) const {
  // A changed at.menu makes interact prepare the new drop-down on its next pass.
  at.menu = menu;
  at.selected = first_item(menu);
}

void MenuBar::choose_and_close(int index, OpenMenu& at) {
  choose(at.menu, index);
  at.open = false;
}

int MenuBar::take_chosen_menu() {
  // Returns 0 when nothing is pending. A choice is reported once, and its item stays in
  // chosen_item_.
  if (!pending_) return 0;
  pending_ = false;
  chosen_item_ = pending_item_;
  return pending_menu_;
}

}  // namespace ui
