// SPDX-License-Identifier: GPL-3.0-or-later
// The 80x25 cell buffer.
#include "ui/screen.h"

#include <algorithm>

namespace ui {

void Screen::put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  // Positions off the screen are dropped; writing a whole cell also ends any underline it had.
  if (!inside(row, col)) return;
  cell(row, col) = {ch, attr};
}

void Screen::text(int row, int col, std::string_view text, std::uint8_t attr) {
  // Characters beyond column 80 pass through put and are dropped.
  for (char c : text) put(row, col++, static_cast<std::uint8_t>(c), attr);
}

void Screen::fill(int row1, int col1, int row2, int col2, std::uint8_t ch, std::uint8_t attr) {
  for (int r = row1; r <= row2; ++r)
    for (int c = col1; c <= col2; ++c) put(r, c, ch, attr);
}

void Screen::set_attr(int row, int col, std::uint8_t attr) {
  // Only the colour changes; the character and underline stay.
  if (inside(row, col)) cell(row, col).attr = attr;
}

void Screen::underline(int row, int col) {
  if (inside(row, col)) cell(row, col).underline = true;
}

platform::Cell Screen::at(int row, int col) const {
  // Outside the screen a default Cell is returned.
  if (!inside(row, col)) return {};
  return cells_[static_cast<std::size_t>((row - 1) * platform::screen_cols + (col - 1))];
}

Screen::Saved Screen::save(int row1, int col1, int row2, int col2) const {
  // The rectangle is clamped to the screen, so restore never writes outside it; a rectangle wholly
  // off-screen saves no cells.
  Saved saved{std::max(row1, 1),
              std::max(col1, 1),
              std::min(row2, platform::screen_rows),
              std::min(col2, platform::screen_cols),
              {}};
  for (int r = saved.row1; r <= saved.row2; ++r)
    for (int c = saved.col1; c <= saved.col2; ++c) saved.cells.push_back(at(r, c));
  return saved;
}

void Screen::restore(const Saved& saved) {
  std::size_t i = 0;
  // Cells come back in the same row-by-row order save stored them; a default Saved, with row2 -1,
  // restores nothing.
  for (int r = saved.row1; r <= saved.row2; ++r)
    for (int c = saved.col1; c <= saved.col2; ++c) cell(r, c) = saved.cells[i++];
}

std::string Screen::row_text(int row) const {
  std::string s;
  for (int c = 1; c <= platform::screen_cols; ++c) s += static_cast<char>(at(row, c).ch);
  return s;
}

std::vector<std::string> Screen::rows() const {
  std::vector<std::string> all;
  for (int r = 1; r <= platform::screen_rows; ++r) all.push_back(row_text(r));
  return all;
}

}  // namespace ui
