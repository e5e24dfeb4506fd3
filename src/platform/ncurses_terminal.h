// SPDX-License-Identifier: GPL-3.0-or-later
// The real terminal: shows the 80x25 screen and the cursor through ncursesw and reads keys
// and left clicks, raw and blocking, and puts the terminal back as it was on exit and on
// every signal that ends the program (SIGTERM, SIGHUP, a crash, ...).
#pragma once

#include <array>
#include <deque>
#include <memory>

#include "platform/failure.h"
#include "platform/key_decoder.h"
#include "platform/terminal.h"
#include "platform/terminal_check.h"

struct screen;  // the curses library's SCREEN

namespace platform {

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output; fails, naming the reason and what to
  // set instead, when there is none or the program cannot drive it. Without `use_colour`
  // (NO_COLOR) no colour is ever sent, as on a terminal that has none.
  static Result<std::unique_ptr<NcursesTerminal>> open(bool use_colour = true);
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  Event next_event(int timeout_ms) override;
  bool wait_for_event(const WakeUp& also) override;
  void show(const ScreenCells& cells, Cursor cursor) override;
  void beep() override;
  // Rows 1..24 in a terminal of 24 lines, all 25 in a larger one; 0 while it is too small.
  int shown_rows() const override;

 private:
  NcursesTerminal() = default;
  Result<void> start(bool use_colour);
  // Paints the last screen shown for the terminal's present size.
  void paint();
  void paint_cell(int row, int col, const Cell& cell);
  // The curses colour pair and attributes of a PC attribute byte.
  void look_of(std::uint8_t attr, short& pair, unsigned& attrs);
  bool big_enough() const;
  // Reads one unit of input waiting at most wait_ms (-1 = as long as it takes).
  bool read_unit(int wait_ms, InputUnit& unit);
  // Queues the keys the decoder has completed; `waited` decides what it holds.
  void take_keys(bool waited);

  ::screen* screen_ = nullptr;
  ScreenCells last_{};
  Cursor cursor_{};
  KeyDecoder decoder_{Charset::utf8};
  std::deque<Event> ready_;           // events decoded and not yet delivered
  std::deque<InputUnit> pending_;     // read while only looking (wait_for_event), not yet decoded
  std::array<short, 256> pair_of_{};  // PC attribute -> curses pair, 0 = not made yet
  short next_pair_ = 1;
  bool utf8_ = false;
  int colours_ = 0;  // 0 (none), 8 or 16 usable colours
  int rows_ = 0, cols_ = 0;
  int failed_reads_ = 0;  // blocking reads in a row that brought nothing
};

}  // namespace platform
