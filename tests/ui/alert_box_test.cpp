// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: its layout, its keys, the Esc rule and invalid rectangles.
#include <gtest/gtest.h>

#include "support/scripted_terminal.h"
#include "ui/toolkit.h"

namespace {

using platform::KeyName;
using testing_support::ScriptedTerminal;

// Each test gets a fresh ScriptedTerminal and a Toolkit drawing on it; the keys and clicks queued
// on term before a call are what alert_box reads while it waits, and its return value is the
// chosen button number.
class AlertBox : public ::testing::Test {
 protected:
  ScriptedTerminal term;
  // Declared after term, so it is constructed after term, since members initialise in declaration
  // order.
  ui::Toolkit ui{term};
};

// Esc gives the number of a button whose label is Cancel in any case (2, 1 and 3 below), and 0
// when no button is so named; an empty middle label still leaves "cancel" as button 3.
TEST_F(AlertBox, EscChoosesCancelOrGivesZero) {
  term.key(KeyName::escape);
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::centred, "Invalid file name|",
                         ui::Rect{.top = 9, .left = 35, .bottom = 12, .right = 57}, "OK"),
            0);
  term.key(KeyName::escape);
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::left_aligned, "Really?|",
                         ui::Rect{.top = 8, .left = 18, .bottom = 11, .right = 62}, "OK", "Cancel"),
            2);
  term.key(KeyName::escape);
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::centred, "Disk is full|",
                         ui::Rect{.top = 6, .left = 35, .bottom = 9, .right = 59}, "CANCEL"),
            1);
  term.key(KeyName::escape);
  EXPECT_EQ(
      ui.alert_box(ui::AlertStyle::centred, "x|",
                   ui::Rect{.top = 6, .left = 35, .bottom = 9, .right = 70}, "Retry", "", "cancel"),
      3);
  // No window was open before the boxes, so once each box closes none is current.
  EXPECT_EQ(ui.current_window(), 0);
}

// Each rectangle crosses one edge of the allowed area, rows 2 to 25 and columns 1 to 80: top 1,
// bottom 26, left 0 and right 81.
TEST_F(AlertBox, InvalidRectanglesShowNothing) {
  struct {
    int row1, col1, row2, col2;
  } const bad[] = {{1, 10, 5, 40}, {5, 10, 26, 40}, {5, 0, 9, 40}, {5, 10, 9, 81}};
  for (const auto& r : bad)
    EXPECT_EQ(ui.alert_box(
                  ui::AlertStyle::centred, "x|",
                  ui::Rect{.top = r.row1, .left = r.col1, .bottom = r.row2, .right = r.col2}, "OK"),
              0);
  // Zero frames shown means the invalid calls returned without drawing anything.
  EXPECT_EQ(term.show_count(), 0);
  // The edges themselves are allowed.
  term.key(KeyName::enter);
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::centred, "x|",
                         ui::Rect{.top = 2, .left = 1, .bottom = 25, .right = 80}, "OK"),
            1);
}

// The frame lies one cell outside the rectangle, and the inside is 70 - 10 + 1 = 61 columns wide;
// "|" ends each line and "||" gives an empty row 11.
TEST_F(AlertBox, LinesAndButtonsSpreadOnTheLastRow) {
  term.key(KeyName::enter);
  ui.alert_box(ui::AlertStyle::centred, "MDX4710U/V|Version  1.7|notice||Running this software on|",
               ui::Rect{.top = 8, .left = 10, .bottom = 15, .right = 70}, "Monochrome", "Color");
  // Shown while it waited: centred lines from the first row, buttons on row 15.
  EXPECT_EQ(term.plain_row(7).substr(8, 63), "+" + std::string(61, '-') + "+");
  // Centring "MDX4710U/V" (10 characters) in 61 columns leaves 51 blanks, split 25 before and 26
  // after.
  EXPECT_EQ(term.plain_row(8).substr(9, 61),
            std::string(25, ' ') + "MDX4710U/V" + std::string(26, ' '));
  EXPECT_EQ(term.plain_row(9).substr(9, 61),
            std::string(24, ' ') + "Version  1.7" + std::string(25, ' '));
  EXPECT_EQ(term.plain_row(11).substr(9, 61), std::string(61, ' '));
  // The 24-character line gets (61 - 24) / 2 = 18 blanks in front, so it starts at column 10 + 18
  // = 28, index 27.
  EXPECT_EQ(term.plain_row(12).substr(27, 24), "Running this software on");
  // Buttons sit on the rectangle's bottom row, 15: 9 + 12 + 21 + 7 + 12 = 61 columns.
  const std::string last = term.plain_row(15).substr(9, 61);
  EXPECT_EQ(last, std::string(9, ' ') + "<Monochrome>" + std::string(21, ' ') + "<Color>" +
                      std::string(12, ' '));
  // Column 19 is 10 + 9, the "<" of "<Monochrome>".
  EXPECT_EQ(term.cell(15, 19).attr, ui::attribute(15, 7));  // the first button is the default
  EXPECT_EQ(term.plain_row(16).substr(8, 3), "+--");
}

// Left-aligned text starts on the rectangle's own left column, 18, with no centring; the 41
// characters are followed by a blank.
TEST_F(AlertBox, StyleOnePrintsFromTheLeftEdge) {
  term.key(KeyName::enter);
  ui.alert_box(ui::AlertStyle::left_aligned, "   Do you really want to go back to DOS ?|",
               ui::Rect{.top = 8, .left = 18, .bottom = 11, .right = 62}, "OK", "Cancel");
  EXPECT_EQ(term.plain_row(8).substr(17, 42), "   Do you really want to go back to DOS ? ");
  EXPECT_EQ(term.plain_row(11).find("<OK>"), 26u);
  EXPECT_EQ(term.plain_row(11).find("<Cancel>"), 46u);
}

// Tab from the first button to the second, then Enter, chooses 2; back-tab from the first wraps to
// the third, and Space activates like Enter.
TEST_F(AlertBox, TabShiftTabEnterSpaceAndClicks) {
  term.key(KeyName::tab).key(KeyName::enter);
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::centred, "x|",
                         ui::Rect{.top = 8, .left = 9, .bottom = 13, .right = 71}, "All Group",
                         "One Group", "Cancel"),
            2);
  term.key(KeyName::back_tab).ch(' ');
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::centred, "x|",
                         ui::Rect{.top = 8, .left = 9, .bottom = 13, .right = 71}, "All Group",
                         "One Group", "Cancel"),
            3);
  // Three tabs from button 1 pass 2 and 3 and wrap back to 1.
  term.key(KeyName::tab).key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::centred, "x|",
                         ui::Rect{.top = 8, .left = 9, .bottom = 13, .right = 71}, "All Group",
                         "One Group", "Cancel"),
            1);
  // A click on a button chooses it; clicks beside the buttons do nothing.
  term.click(13, 10).click(13, 38);
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::centred, "x|",
                         ui::Rect{.top = 8, .left = 9, .bottom = 13, .right = 71}, "All Group",
                         "One Group", "Cancel"),
            2);
  // An empty first label is "OK".
  term.key(KeyName::enter);
  // An empty first label is drawn as "<OK>" on the bottom row, 11.
  EXPECT_EQ(ui.alert_box(ui::AlertStyle::centred, "x|",
                         ui::Rect{.top = 8, .left = 9, .bottom = 11, .right = 71}, ""),
            1);
  EXPECT_NE(term.plain_row(11).find("<OK>"), std::string::npos);
}

// Window 1 is drawn and its rows saved; after the box closes and a refresh, the rows must match
// exactly and window 1 must still be current.
TEST_F(AlertBox, ClosesOverTheWindowBelowAndLeavesItCurrent) {
  ui.open_window(1, ui::Rect{.top = 4, .left = 2, .bottom = 22, .right = 77});
  ui.window_print(ui::PrintMode::cut, "below");
  ui.refresh();
  const auto before = term.rows();
  term.key(KeyName::escape);
  ui.alert_box(ui::AlertStyle::centred, "Please enter the EMERGENCY code",
               ui::Rect{.top = 18, .left = 14, .bottom = 20, .right = 66}, "OK");
  ui.refresh();
  EXPECT_EQ(term.rows(), before);
  EXPECT_EQ(ui.current_window(), 1);
}

}  // namespace
