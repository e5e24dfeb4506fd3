// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal as the toolkit sees it: an 80x25 grid of PC-character-set cells and a cursor
// to show, and key, click and resize events to read. The ncurses backend and the tests'
// script implement it.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;

// attr: foreground colour in the low nibble, background in the high nibble (0..15 each);
// underline marks a cell drawn underlined as well (a menu title's access letter).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool underline = false;
  bool operator==(const Cell&) const = default;
};
using ScreenCells = std::array<Cell, screen_rows * screen_cols>;

enum class KeyName : std::uint8_t {
  none,
  character,  // `ch` holds the byte; control characters (Ctrl-X = 24) arrive here too
  unusable,   // typed, but no PC character: outside the set, or bytes that form no character
  enter,
  tab,
  back_tab,
  escape,
  backspace,
  delete_key,
  insert,
  up,
  down,
  left,
  right,
  home,
  end,
  page_up,
  page_down,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
};

struct Key {
  KeyName name = KeyName::none;
  std::uint8_t ch = 0;  // with KeyName::character
  bool alt = false;     // Alt held (terminals send it as an Esc prefix)
  bool operator==(const Key&) const = default;
};

struct Event {
  // leave: the user asked to leave while the terminal is too small to show the screen
  // (Ctrl-X on its size message); only a wait for the user without a time limit brings it.
  enum class Kind : std::uint8_t { none, key, click, resize, leave };
  Kind kind = Kind::none;
  Key key;
  int row = 0;  // 1-based screen position of a left click
  int col = 0;
};

// The terminal's own cursor: hidden, or shown at a 1-based screen position (the insertion
// point of the edit field that has the focus).
struct Cursor {
  bool visible = false;
  int row = 0;
  int col = 0;
  bool operator==(const Cursor&) const = default;
};

// Something a wait for events also ends for: a descriptor becoming readable (or writable),
// and at the latest a time.
struct WakeUp {
  int fd = -1;            // -1: none
  bool writable = false;  // wait for room to write rather than for something to read
  int after_ms = -1;      // -1: no time limit
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // The next event. timeout_ms < 0 waits as long as it takes (the process sleeps);
  // 0 only looks; otherwise waits at most that long. Kind::none when nothing came.
  virtual Event next_event(int timeout_ms) = 0;
  // The next event when the program waits at its top level for the next command (the main
  // loop's menu bar) rather than for an answer inside one, with a time limit as next_event.
  // A terminal may treat both alike.
  virtual Event next_command_event(int timeout_ms) { return next_event(timeout_ms); }
  // How many rows of the screen are seen: screen_rows, or fewer in a smaller terminal (24
  // lines show all but the bottom row).
  virtual int shown_rows() const { return screen_rows; }
  // Waits until an event is waiting, `also` is ready or its time is up, without reading the
  // event: true when an event is waiting.
  virtual bool wait_for_event(const WakeUp& also) = 0;
  // Shows the whole grid (a backend sends only what changed) and puts the cursor as told.
  virtual void show(const ScreenCells& cells, Cursor cursor) = 0;
  virtual void beep() = 0;
};

}  // namespace platform
