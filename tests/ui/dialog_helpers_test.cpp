// SPDX-License-Identifier: GPL-3.0-or-later
// The focus moves shared by the dialogs, on a window with three push buttons.
#include "ui/dialog_helpers.h"

#include <gtest/gtest.h>

#include "support/scripted_terminal.h"

namespace {

// Window 1 is opened before its three buttons; OK starts in state 2, the one Enter activates, the
// other two in state 1.
class DialogHelpers : public ::testing::Test {
 protected:
  DialogHelpers() {
    ui.open_window(1, ui::Rect{.top = 8, .left = 10, .bottom = 14, .right = 70});
    ui.open_button(1, 2, "OK", ui::Rect{.top = 7, .left = 5}, ui::ButtonKind::push);
    ui.open_button(2, 1, "Cancel", ui::Rect{.top = 7, .left = 20}, ui::ButtonKind::push);
    ui.open_button(3, 1, "Help", ui::Rect{.top = 7, .left = 40}, ui::ButtonKind::push);
  }
  // The states of buttons 1 to 3 as digits, so "211" means OK holds state 2.
  std::string states() {
    std::string s;
    for (int b = 1; b <= 3; ++b) s += std::to_string(ui.button_state(b));
    return s;
  }
  testing_support::ScriptedTerminal term;
  ui::Toolkit ui{term};
  // The focus pair the helpers update in place: field 1 with button 0 means the focus is in the
  // first field, field 0 with button n means button n has it.
  int field = 1;
  int button = 0;
};

// take_default_button returns the button in state 2 and sets it to 1; with none in state 2 it
// returns the count plus one, here 4.
TEST_F(DialogHelpers, TakeDefaultButtonClearsTheHighlight) {
  EXPECT_EQ(ui::take_default_button(ui, 3), 1);
  EXPECT_EQ(states(), "111");
  EXPECT_EQ(ui::take_default_button(ui, 3), 4);
  ui.set_button_state(3, 2);
  EXPECT_EQ(ui::take_default_button(ui, 3), 3);
}

// Tab from the field lights button 1, then 2 and 3; from the last it goes back to field 1 with
// button 1 in state 2 again.
TEST_F(DialogHelpers, TabWalksTheButtonsAndBackToTheFirstField) {
  ui::take_default_button(ui, 3);
  ui::focus_next_button(ui, field, button, 3);
  EXPECT_EQ(field, 0);
  EXPECT_EQ(button, 1);
  EXPECT_EQ(states(), "211");
  ui::focus_next_button(ui, field, button, 3);
  EXPECT_EQ(button, 2);
  EXPECT_EQ(states(), "121");
  ui::focus_next_button(ui, field, button, 3);
  EXPECT_EQ(states(), "112");
  ui::focus_next_button(ui, field, button, 3);
  EXPECT_EQ(field, 1);
  EXPECT_EQ(button, 0);
  EXPECT_EQ(states(), "211");  // button 1 is again the one Enter activates
}

// From a field Shift-Tab changes nothing.
TEST_F(DialogHelpers, ShiftTabWalksBackAndStopsInTheField) {
  ui::focus_previous_button(ui, field, button, 3);  // in a field: nothing
  EXPECT_EQ(field, 1);
  EXPECT_EQ(button, 0);
  EXPECT_EQ(states(), "211");
  field = 0;
  button = 3;
  ui.set_button_state(1, 1);
  ui.set_button_state(3, 2);
  ui::focus_previous_button(ui, field, button, 3);
  EXPECT_EQ(button, 2);
  EXPECT_EQ(states(), "121");
  // Two steps: from button 2 to 1, then from 1 into field 1.
  ui::focus_previous_button(ui, field, button, 3);
  ui::focus_previous_button(ui, field, button, 3);
  EXPECT_EQ(field, 1);
  EXPECT_EQ(button, 0);
  EXPECT_EQ(states(), "211");  // button 1 keeps its state
}

// With one button, Tab onto it and off again leaves it in state 2, so take_default_button still
// finds it.
TEST_F(DialogHelpers, ASingleButtonStaysTheDefaultWhenTabLeavesIt) {
  ui.close_button(2);
  ui.close_button(3);
  ui::focus_next_button(ui, field, button, 1);
  EXPECT_EQ(button, 1);
  ui::focus_next_button(ui, field, button, 1);
  EXPECT_EQ(field, 1);
  EXPECT_EQ(button, 0);
  EXPECT_EQ(ui.button_state(1), 2);
  EXPECT_EQ(ui::take_default_button(ui, 1), 1);
}

// Buttons are placed relative to the window, so OK's "<" is on row 8 + 7 - 1 = 14, column 10 + 5 -
// 1 = 14, and Cancel's on column 10 + 20 - 1 = 29.
TEST_F(DialogHelpers, HighlightIsDrawn) {
  ui::focus_next_button(ui, field, button, 3);  // from the field: button 1 lit
  ui::focus_next_button(ui, field, button, 3);
  ui.refresh();
  EXPECT_EQ(term.cell(14, 14).attr, ui::attribute(0, 7));   // "<OK>" plain
  EXPECT_EQ(term.cell(14, 29).attr, ui::attribute(15, 7));  // "<Cancel>" lit
}

}  // namespace
