// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on the scripted screen: frames and titles, what closing puts back, print modes.
#include <gtest/gtest.h>

#include "support/scripted_terminal.h"
#include "ui/toolkit.h"

namespace {

using testing_support::ScriptedTerminal;

// Each test gets a fresh scripted terminal and toolkit, so no window is open and the screen starts
// as the terminal gives it.
class Windows : public ::testing::Test {
 protected:
  // Only the title is set; frame, colours and the other style fields keep the toolkit's defaults.
  void open_dialog(int handle, ui::Rect area, std::string_view title = "") {
    ui.open_window(handle, area, {.title = title});
  }
  // Refreshes first so the terminal holds what the toolkit drew, then cuts `length` characters
  // from 1-based column `col` of the plain row; shown(7, 21, 39) reads string indices 20..58.
  std::string shown(int row, int col, int length) {
    ui.refresh();
    return term.plain_row(row).substr(static_cast<std::size_t>(col - 1),
                                      static_cast<std::size_t>(length));
  }
  ScriptedTerminal term;
  ui::Toolkit ui{term};
};

TEST_F(Windows, RectangleIsTheInnerAreaFramedOutside) {
  ui.clear_screen(15, 1);
  open_dialog(1, ui::Rect{.top = 8, .left = 22, .bottom = 12, .right = 58}, "GROUPS");
  // Frame one cell outside rows 8..12, columns 22..58; the title centred in the top line.
  EXPECT_EQ(shown(7, 21, 39), "+---------------GROUPS----------------+");
  // Inner rows 8..12 stay blank between the frame sides at columns 21 and 59.
  EXPECT_EQ(shown(8, 21, 39), "|                                     |");
  EXPECT_EQ(shown(13, 21, 39), "+-------------------------------------+");
  // Column 20 lies outside the frame and is untouched.
  EXPECT_EQ(shown(7, 20, 1), " ");
  // The inner area takes the window's own colours (0, 7), while the screen outside keeps those of
  // clear_screen (15, 1).
  EXPECT_EQ(term.cell(8, 22).attr, ui::attribute(0, 7));
  EXPECT_EQ(term.cell(8, 20).attr, ui::attribute(15, 1));

  // Window positions count from the inner area: row 2, column 4 is screen row 9, column 25.
  ui.window_locate(2, 4);
  ui.window_print(ui::PrintMode::wrap, "Number of groups [1..9]");
  EXPECT_EQ(shown(9, 25, 23), "Number of groups [1..9]");
  // Window row 4 is screen row 11; the line reaches through both frame sides, where the plain row
  // shows '+' but the raw row holds the terminal's own bytes at indices 20 and 58.
  ui.window_line(4);
  EXPECT_EQ(shown(11, 21, 3), "+--");
  EXPECT_EQ(term.row(11)[20], '\xc3');
  EXPECT_EQ(term.row(11)[58], '\xb4');
  // Window rows 1..3, columns 30..32 land on screen rows 8..10, columns 51..53.
  ui.window_box(ui::Rect{.top = 1, .left = 30, .bottom = 3, .right = 32});
  EXPECT_EQ(shown(8, 51, 3), "+-+");
  EXPECT_EQ(shown(9, 51, 3), "| |");
  EXPECT_EQ(shown(10, 51, 3), "+-+");
  // Row 0 is the top frame line: a heading may be printed on it.
  ui.window_locate(0, 7);
  // Column 7 of row 0 is screen column 28, so the text overwrites part of the top frame line.
  ui.window_print(ui::PrintMode::cut, "SAVE");
  EXPECT_EQ(shown(7, 28, 4), "SAVE");
}

TEST_F(Windows, ClosingPutsBackWhatWasCoveredInAnyOrder) {
  ui.clear_screen(15, 1);
  // With no window open, locate and print address the bare screen: 80 'x' fill screen row 10.
  ui.window_locate(10, 1);
  ui.window_print(ui::PrintMode::cut, std::string(80, 'x'));
  ui.refresh();
  // Snapshot of the bare screen, compared once every window is closed again.
  const auto before = term.rows();
  open_dialog(1, ui::Rect{.top = 5, .left = 10, .bottom = 15, .right = 50});
  open_dialog(2, ui::Rect{.top = 8, .left = 30, .bottom = 12, .right = 70});
  // Window 3 overlaps both others and becomes current, so "top" lands at its row 1, column 1:
  // screen row 11, column 40.
  open_dialog(3, ui::Rect{.top = 11, .left = 40, .bottom = 20, .right = 60});
  ui.window_print(ui::PrintMode::cut, "top");
  ui.refresh();
  const auto with_three = term.rows();

  // Closing the middle window keeps the top one as it looked.
  ui.close_window(2);
  ui.refresh();
  EXPECT_EQ(term.plain_row(11).substr(39, 3), "top");
  // Rows 10..21 and columns 39..61 take in window 3 together with its frame.
  for (int r = 10; r <= 21; ++r)  // window 3 with its frame, as it was
    EXPECT_EQ(term.row(r).substr(38, 23),
              with_three[static_cast<std::size_t>(r - 1)].substr(38, 23));
  // Closing a window that is not current leaves the current one; closing the current one falls
  // back to window 1, the one still open.
  EXPECT_EQ(ui.current_window(), 3);
  ui.close_window(3);
  EXPECT_EQ(ui.current_window(), 1);
  ui.close_window(1);
  ui.refresh();
  EXPECT_EQ(term.rows(), before);
  EXPECT_EQ(ui.current_window(), 0);
  EXPECT_FALSE(ui.window_open(1));
}

TEST_F(Windows, PrintModes) {
  // Columns 11..20 give 10 columns; rows 5..9 give 5 rows.
  open_dialog(1, ui::Rect{.top = 5, .left = 11, .bottom = 9, .right = 20});  // 10 columns wide
  ui.window_locate(1, 6);
  // Cut stops at the right edge: only 5 characters fit from column 6.
  ui.window_print(ui::PrintMode::cut, "truncated here");
  EXPECT_EQ(shown(5, 10, 12), "|     trunc|");
  ui.window_locate(2, 6);
  ui.window_print(ui::PrintMode::wrap, "wrapping");
  // Wrap breaks inside the word and goes on at column 1 of the next row.
  EXPECT_EQ(shown(6, 11, 10), "     wrapp");
  EXPECT_EQ(shown(7, 11, 10), "ing       ");
  ui.window_locate(4, 1);
  // Wrap_words breaks at a space: "one two " fills 8 columns and "three" would need 5 more.
  ui.window_print(ui::PrintMode::wrap_words, "one two three");
  EXPECT_EQ(shown(8, 11, 10), "one two   ");
  EXPECT_EQ(shown(9, 11, 10), "three     ");

  ui.close_window(1);
  open_dialog(1, ui::Rect{.top = 5, .left = 11, .bottom = 9, .right = 20});
  ui.window_locate(1, 1);
  // Three characters in 10 columns leave 3 spaces before and 4 after.
  ui.window_print(ui::PrintMode::centred, "mid");
  EXPECT_EQ(shown(5, 11, 10), "   mid    ");
  // A positive mode moves to the next line, a negative one stays behind the text.
  ui.window_print(ui::PrintMode::cut, "ab", ui::CursorAfter::behind_text);
  // "cd" goes on behind "ab" on the same row; being printed in the default mode it then moves on,
  // so "ef" starts row 7.
  ui.window_print(ui::PrintMode::cut, "cd");
  ui.window_print(ui::PrintMode::cut, "ef");
  EXPECT_EQ(shown(6, 11, 10), "abcd      ");
  EXPECT_EQ(shown(7, 11, 10), "ef        ");
}

TEST_F(Windows, ColoursOfPrintingAndTheBareScreen) {
  ui.clear_screen(15, 1);
  ui.window_locate(3, 5);
  // On the bare screen a print takes the clear_screen colours.
  ui.window_print(ui::PrintMode::cut, "bare");
  ui.refresh();
  EXPECT_EQ(term.plain_row(3).substr(4, 4), "bare");
  EXPECT_EQ(term.cell(3, 5).attr, ui::attribute(15, 1));
  open_dialog(1, ui::Rect{.top = 5, .left = 11, .bottom = 9, .right = 30});
  // The new colours apply to what is printed afterwards in this window.
  ui.window_color(4, 7);
  ui.window_print(ui::PrintMode::cut, "red");
  ui.refresh();
  EXPECT_EQ(term.cell(5, 11).attr, ui::attribute(4, 7));
}

TEST_F(Windows, StyleGivesColoursAndFrame) {
  ui.clear_screen(15, 1);
  ui.open_window(
      1, ui::Rect{.top = 5, .left = 11, .bottom = 9, .right = 30},
      {.text_fore = 14, .text_back = 4, .frame_fore = 15, .frame_back = 2, .title = "T"});
  ui.refresh();
  EXPECT_EQ(term.cell(5, 11).attr, ui::attribute(14, 4));  // the inner area
  EXPECT_EQ(term.cell(4, 10).attr, ui::attribute(15, 2));  // the frame
  EXPECT_EQ(shown(4, 20, 1), "T");
  // Without a frame the row above the area stays blank, and the area still gets the default (0,
  // 7).
  ui.open_window(2, ui::Rect{.top = 12, .left = 11, .bottom = 14, .right = 30}, {.framed = false});
  EXPECT_EQ(shown(11, 10, 22), std::string(22, ' '));  // no frame above the area
  EXPECT_EQ(term.cell(12, 11).attr, ui::attribute(0, 7));
}

TEST_F(Windows, OutOfRangeRequestsAreIgnored) {
  // Handles 11 and 0 are refused, as is the next rectangle whose top lies below its bottom; none
  // opens, so no window is current.
  open_dialog(11, ui::Rect{.top = 5, .left = 10, .bottom = 8, .right = 20});
  open_dialog(0, ui::Rect{.top = 5, .left = 10, .bottom = 8, .right = 20});
  open_dialog(1, ui::Rect{.top = 9, .left = 10, .bottom = 8, .right = 20});  // upside down
  EXPECT_EQ(ui.current_window(), 0);
  open_dialog(1, ui::Rect{.top = 5, .left = 10, .bottom = 8, .right = 20});
  // Row 40 lies beyond the window's 4 rows.
  ui.window_locate(40, 1);  // ignored: the cursor stays at the top
  ui.window_print(ui::PrintMode::cut, "x");
  EXPECT_EQ(shown(5, 10, 1), "x");
  ui.close_window(7);  // not open
  EXPECT_EQ(ui.current_window(), 1);
}

TEST_F(Windows, SizableWindowRefusesButtonsAndFields) {
  // On a sizable window, opening a button or field prints an error in the window instead of
  // opening it.
  ui.open_window(1, ui::Rect{.top = 5, .left = 5, .bottom = 10, .right = 75}, {.sizable = true});
  ui.open_button(1, 1, "OK", ui::Rect{.top = 1, .left = 1}, ui::ButtonKind::push);
  EXPECT_EQ(shown(5, 5, 50), "Cannot open button on window that can be re-sized!");
  ui.open_edit_field(1, "x", 3, 1, 0, 0, 3, 3);
  EXPECT_EQ(shown(6, 5, 60), "EditField cannot be opened on a window that can be re-sized!");
  // The button never opened, so its state reads 0.
  EXPECT_EQ(ui.button_state(1), 0);
}

TEST_F(Windows, KeyPressedDoesNotWait) {
  // Nothing pending gives an empty string at once.
  EXPECT_EQ(ui.key_pressed(), "");
  term.click(5, 5).key(platform::KeyName::escape);
  // The click is skipped and Escape comes back as "\x1b", both taken from the script.
  EXPECT_EQ(ui.key_pressed(), "\x1b");
  EXPECT_EQ(term.pending(), 0u);
}

}  // namespace
