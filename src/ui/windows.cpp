// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of the toolkit: opening and closing them over what they cover, their frames, and
// the printing, separators, boxes and colours inside the current one.
#include <algorithm>

#include "ui/key_code.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

// Frame characters of the PC character set.
constexpr std::uint8_t top_left = 218, top_right = 191, bottom_left = 192, bottom_right = 217;
constexpr std::uint8_t horizontal = 196, vertical = 179, tee_left = 195, tee_right = 180;

// Where printing goes on, in the window's own rows and columns.
struct PrintPosition {
  int row = 1, col = 1;
};

// Every print below hands its pieces to `put(row, col, piece)` and returns where printing
// goes on; `width` and `height` are the window's.

// Character by character, going on at the start of the next row past the right edge.
template <typename Put>
PrintPosition print_wrapped(std::string_view text, int width, int height, PrintPosition at,
                            const Put& put) {
  for (char c : text) {
    if (at.col > width) {
      ++at.row;
      at.col = 1;
    }
    if (at.row > height) break;
    put(at.row, at.col++, std::string_view(&c, 1));
  }
  return at;
}

// A run of blanks; the ones that reach past the right edge are dropped.
template <typename Put>
PrintPosition print_blanks(std::size_t count, int width, PrintPosition at, const Put& put) {
  for (std::size_t k = 0; k < count && at.col <= width; ++k) put(at.row, at.col++, " ");
  return at;
}

// One word: on the next row when it does not fit the rest of this one (unless this one is
// still empty), and cut across rows when it is longer than a whole row.
template <typename Put>
PrintPosition print_word(std::string_view word, int width, int height, PrintPosition at,
                         const Put& put) {
  if (at.col > 1 && at.col + static_cast<int>(word.size()) - 1 > width) {
    ++at.row;
    at.col = 1;
  }
  while (!word.empty() && at.row <= height) {
    const auto room = static_cast<std::size_t>(std::max(width - at.col + 1, 0));
    put(at.row, at.col, word.substr(0, room));
    at.col += static_cast<int>(std::min(room, word.size()));
    word.remove_prefix(std::min(room, word.size()));
    if (!word.empty()) {
      ++at.row;
      at.col = 1;
    }
  }
  return at;
}

// Word by word, taking the text as runs of blanks and runs of other characters.
template <typename Put>
PrintPosition print_word_wrapped(std::string_view text, int width, int height, PrintPosition at,
                                 const Put& put) {
  std::size_t i = 0;
  while (i < text.size() && at.row <= height) {
    const bool blank = text[i] == ' ';
    std::size_t j = i;
    while (j < text.size() && (text[j] == ' ') == blank) ++j;
    const std::string_view piece = text.substr(i, j - i);
    i = j;
    at = blank ? print_blanks(piece.size(), width, at, put)
               : print_word(piece, width, height, at, put);
  }
  return at;
}

}  // namespace

Toolkit::Toolkit(platform::Terminal& terminal) : terminal_(terminal) {
  init_windows();
}

void Toolkit::init_windows() {
  windows_.fill(Window{});
  windows_[0].open = true;  // the bare screen
  stack_.clear();
  last_event_ = latched_ = EventRecord{};
  cursor_shown_ = false;
}

Toolkit::Window& Toolkit::current() {
  return windows_[static_cast<std::size_t>(current_window())];
}

const Toolkit::Window& Toolkit::current() const {
  return windows_[static_cast<std::size_t>(current_window())];
}

int Toolkit::current_window() const {
  return stack_.empty() ? 0 : stack_.back();
}

bool Toolkit::window_open(int handle) const {
  return handle >= 1 && handle <= max_windows && windows_[static_cast<std::size_t>(handle)].open;
}

Toolkit::Window* Toolkit::window_at(int row, int col) {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Window& w = windows_[static_cast<std::size_t>(*it)];
    const int frame = w.framed ? 1 : 0;
    if (row >= w.row1 - frame && row <= w.row2 + frame && col >= w.col1 - frame &&
        col <= w.col2 + frame)
      return &w;
  }
  return nullptr;
}

void Toolkit::draw_frame(const Window& w, std::string_view title) {
  const int top = w.row1 - 1, bottom = w.row2 + 1, left = w.col1 - 1, right = w.col2 + 1;
  screen_.fill(top, w.col1, top, w.col2, horizontal, w.frame_attr);
  screen_.fill(bottom, w.col1, bottom, w.col2, horizontal, w.frame_attr);
  screen_.fill(w.row1, left, w.row2, left, vertical, w.frame_attr);
  screen_.fill(w.row1, right, w.row2, right, vertical, w.frame_attr);
  screen_.put(top, left, top_left, w.frame_attr);
  screen_.put(top, right, top_right, w.frame_attr);
  screen_.put(bottom, left, bottom_left, w.frame_attr);
  screen_.put(bottom, right, bottom_right, w.frame_attr);
  if (title.empty()) return;
  title = title.substr(0, static_cast<std::size_t>(w.width()));
  const int start = w.col1 + (w.width() - static_cast<int>(title.size())) / 2;
  screen_.text(top, start, title, w.frame_attr);
}

void Toolkit::open_window(int handle, Rect area, const WindowStyle& style) {
  const int row1 = area.top, col1 = area.left, row2 = area.bottom, col2 = area.right;
  if (handle < 1 || handle > max_windows || row1 > row2 || col1 > col2) return;
  if (window_open(handle)) close_window(handle);
  Window& w = windows_[static_cast<std::size_t>(handle)];
  w = Window{};
  w.open = true;
  w.row1 = row1;
  w.col1 = col1;
  w.row2 = row2;
  w.col2 = col2;
  w.text_fore = style.text_fore;
  w.text_back = style.text_back;
  w.highlight = style.highlight;
  w.frame_attr = attribute(style.frame_fore, style.frame_back);
  w.print_attr = attribute(style.text_fore, style.text_back);
  w.framed = style.framed;
  w.modal = style.modal;
  w.sizable = style.sizable;
  const int frame = w.framed ? 1 : 0;
  w.under = screen_.save(row1 - frame, col1 - frame, row2 + frame, col2 + frame);
  screen_.fill(row1, col1, row2, col2, ' ', w.print_attr);
  if (w.framed) draw_frame(w, style.title);
  stack_.push_back(handle);
}

void Toolkit::close_window(int handle) {
  if (!window_open(handle)) return;
  const auto pos = std::find(stack_.begin(), stack_.end(), handle);
  // Windows above the one closing are lifted off (their look kept), the window's own saved
  // cells put back, and the others laid on again over what is now below them.
  std::vector<Screen::Saved> looks;
  for (auto it = stack_.end(); it != pos + 1;) {
    --it;
    Window& above = windows_[static_cast<std::size_t>(*it)];
    looks.push_back(
        screen_.save(above.under.row1, above.under.col1, above.under.row2, above.under.col2));
    screen_.restore(above.under);
  }
  screen_.restore(windows_[static_cast<std::size_t>(handle)].under);
  for (auto it = pos + 1; it != stack_.end(); ++it) {
    Window& above = windows_[static_cast<std::size_t>(*it)];
    above.under =
        screen_.save(above.under.row1, above.under.col1, above.under.row2, above.under.col2);
    screen_.restore(looks.back());
    looks.pop_back();
  }
  stack_.erase(pos);
  windows_[static_cast<std::size_t>(handle)] = Window{};
}

void Toolkit::window_locate(int row, int col) {
  Window& w = current();
  const int frame = w.framed ? 1 : 0;
  if (row < 1 - frame || row > w.height() + frame || col < 1 - frame || col > w.width() + frame)
    return;
  w.cursor_row = row;
  w.cursor_col = col;
}

void Toolkit::put_text(const Window& w, int row, int col, std::string_view text, std::uint8_t attr,
                       int last_col) {
  const int frame = w.framed ? 1 : 0;
  if (row < 1 - frame || row > w.height() + frame) return;
  for (char c : text) {
    if (col > last_col) break;
    if (col >= 1 - frame) {
      const auto ch = static_cast<std::uint8_t>(c == '\0' ? ' ' : c);
      screen_.put(w.row1 + row - 1, w.col1 + col - 1, ch, attr);
    }
    ++col;
  }
}

void Toolkit::window_print(PrintMode mode, std::string_view text, CursorAfter after) {
  Window& w = current();
  const int width = w.width();
  const int len = static_cast<int>(text.size());
  const auto put = [&](int row, int col, std::string_view piece) {
    put_text(w, row, col, piece, w.print_attr, width);
  };
  PrintPosition at{w.cursor_row, w.cursor_col};
  switch (mode) {
    case PrintMode::wrap:
      at = print_wrapped(text, width, w.height(), at, put);
      break;
    case PrintMode::wrap_words:
      at = print_word_wrapped(text, width, w.height(), at, put);
      break;
    case PrintMode::centred:
      at.col = std::max(1, (width - len) / 2 + 1);
      put(at.row, at.col, text);
      at.col += len;
      break;
    case PrintMode::cut:
      put(at.row, at.col, text);
      at.col += len;
      break;
  }
  if (after == CursorAfter::behind_text) {
    w.cursor_row = at.row;
    w.cursor_col = std::min(at.col, width + 1);
  } else {
    w.cursor_row = at.row + 1;
    w.cursor_col = 1;
  }
}

void Toolkit::window_line(int row) {
  Window& w = current();
  if (row < 1 || row > w.height()) return;
  const int r = w.row1 + row - 1;
  screen_.fill(r, w.col1, r, w.col2, horizontal, w.frame_attr);
  if (!w.framed) return;
  screen_.put(r, w.col1 - 1, tee_left, w.frame_attr);
  screen_.put(r, w.col2 + 1, tee_right, w.frame_attr);
}

void Toolkit::window_box(Rect box) {
  Window& w = current();
  const int row1 = box.top, col1 = box.left, row2 = box.bottom, col2 = box.right;
  if (row1 >= row2 || col1 >= col2 || row1 < 1 || col1 < 1 || row2 > w.height() || col2 > w.width())
    return;
  const int top = w.row1 + row1 - 1, bottom = w.row1 + row2 - 1;
  const int left = w.col1 + col1 - 1, right = w.col1 + col2 - 1;
  const std::uint8_t a = w.print_attr;
  screen_.fill(top, left + 1, top, right - 1, horizontal, a);
  screen_.fill(bottom, left + 1, bottom, right - 1, horizontal, a);
  screen_.fill(top + 1, left, bottom - 1, left, vertical, a);
  screen_.fill(top + 1, right, bottom - 1, right, vertical, a);
  screen_.put(top, left, top_left, a);
  screen_.put(top, right, top_right, a);
  screen_.put(bottom, left, bottom_left, a);
  screen_.put(bottom, right, bottom_right, a);
}

void Toolkit::window_color(int fore, int back) {
  current().print_attr = attribute(fore, back);
}

void Toolkit::clear_screen(int fore, int back) {
  Window& bare = windows_[0];
  bare.text_fore = fore;
  bare.text_back = back;
  bare.print_attr = attribute(fore, back);
  screen_.fill(1, 1, platform::screen_rows, platform::screen_cols, ' ', bare.print_attr);
}

void Toolkit::refresh() {
  // The focused typed field shows its insertion point with the terminal's own cursor; its
  // cells all keep the focus colours, so that a one-character field shows the focus too.
  platform::Cursor cursor;
  if (cursor_shown_) cursor = {true, cursor_row_, cursor_col_};
  terminal_.show(screen_.cells(), cursor);
}

void Toolkit::beep() {
  terminal_.beep();
}

std::string Toolkit::key_or(const platform::WakeUp& also) {
  refresh();
  before_waiting();
  if (!terminal_.wait_for_event(also)) return {};
  return key_pressed();
}

std::string Toolkit::key_pressed() {
  for (;;) {
    const platform::Event event = terminal_.next_event(0);
    switch (event.kind) {
      case platform::Event::Kind::none:
        return {};
      case platform::Event::Kind::key:
        return key_code(event.key);
      case platform::Event::Kind::resize:
        refresh();
        break;
      case platform::Event::Kind::click:
        break;  // a long command has nothing to click
      case platform::Event::Kind::leave:
        break;  // only a wait for the user brings it, never a look
    }
  }
}

}  // namespace ui
