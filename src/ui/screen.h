// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's 80x25 screen: PC-character-set bytes with a colour attribute per cell.
// Everything the program shows is drawn here first and handed to the terminal whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace ui {

constexpr std::uint8_t attribute(int fore, int back) {
  return static_cast<std::uint8_t>((fore & 0x0F) | ((back & 0x0F) << 4));
}

// The same colours with foreground and background exchanged (focus and cursor marks).
constexpr std::uint8_t swapped(std::uint8_t attr) {
  return static_cast<std::uint8_t>(((attr & 0x0F) << 4) | (attr >> 4));
}

class Screen {
 public:
  // Rows 1..25, columns 1..80; positions outside are ignored.
  void put(int row, int col, std::uint8_t ch, std::uint8_t attr);
  // Writes text from (row, col) rightwards, stopping at the right edge.
  void text(int row, int col, std::string_view text, std::uint8_t attr);
  void fill(int row1, int col1, int row2, int col2, std::uint8_t ch, std::uint8_t attr);
  void set_attr(int row, int col, std::uint8_t attr);
  // Underlines a cell until something is written there again.
  void underline(int row, int col);
  platform::Cell at(int row, int col) const;

  // A copy of a rectangle, to put back later (what a window or a menu covers).
  struct Saved {
    int row1 = 0, col1 = 0, row2 = -1, col2 = -1;
    std::vector<platform::Cell> cells;
  };
  Saved save(int row1, int col1, int row2, int col2) const;
  void restore(const Saved& saved);

  // The characters of one row (80 bytes) or of all 25 rows.
  std::string row_text(int row) const;
  std::vector<std::string> rows() const;
  const platform::ScreenCells& cells() const { return cells_; }

 private:
  static bool inside(int row, int col) {
    return row >= 1 && row <= platform::screen_rows && col >= 1 && col <= platform::screen_cols;
  }
  platform::Cell& cell(int row, int col) {
    return cells_[static_cast<std::size_t>((row - 1) * platform::screen_cols + (col - 1))];
  }
  platform::ScreenCells cells_{};
};

}  // namespace ui
