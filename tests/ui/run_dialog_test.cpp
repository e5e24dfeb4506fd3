// SPDX-License-Identifier: GPL-3.0-or-later
// run_dialog on the scripted terminal: event codes, what it edits itself, clicks and focus.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/scripted_terminal.h"
#include "ui/toolkit.h"

namespace {

using platform::KeyName;
using testing_support::ScriptedTerminal;

class RunDialog : public ::testing::Test {
 protected:
  RunDialog() { ui.open_window(1, ui::Rect{.top = 8, .left = 22, .bottom = 12, .right = 58}); }
  // One run_dialog with the focus in `field` typed as `type`; returns the event.
  ui::DialogEvent run_in_field(int field, ui::InputType type, int decimal_position = 0) {
    int button = 0;
    int edit_field = field;
    ui.run_dialog(button, edit_field, type, decimal_position);
    return ui.dialog_event();
  }
  ui::DialogEvent run_on_button(int button) {
    int edit_field = 0;
    ui.run_dialog(button, edit_field, ui::InputType::none, 0);
    return ui.dialog_event();
  }
  ScriptedTerminal term;
  ui::Toolkit ui{term};
};

TEST_F(RunDialog, KeysGiveTheirEventCodes) {
  struct {
    KeyName key;
    ui::DialogEvent code;
  } const table[] = {{KeyName::enter, ui::DialogEvent::enter},
                     {KeyName::tab, ui::DialogEvent::tab},
                     {KeyName::back_tab, ui::DialogEvent::shift_tab},
                     {KeyName::escape, ui::DialogEvent::escape},
                     {KeyName::up, ui::DialogEvent::up},
                     {KeyName::down, ui::DialogEvent::down},
                     {KeyName::home, ui::DialogEvent::home},
                     {KeyName::end, ui::DialogEvent::end},
                     {KeyName::page_up, ui::DialogEvent::page_up},
                     {KeyName::page_down, ui::DialogEvent::page_down}};
  for (const auto& row : table) {
    term.key(row.key);
    EXPECT_EQ(run_on_button(1), row.code);
  }
  term.ch(' ');
  EXPECT_EQ(run_on_button(1), ui::DialogEvent::space);
  EXPECT_EQ(ui.clicked_window(), 1);
  EXPECT_EQ(term.beeps(), 0);
}

// The wait step runs each time the toolkit waits for a key, after what came before is shown.
TEST_F(RunDialog, TheWaitStepRunsBeforeEachWaitForAKey) {
  int steps = 0;
  ui.set_wait_step([&] { ++steps; });
  term.ch('a').key(KeyName::enter);
  int button = 0;
  int edit_field = 0;
  ui.open_edit_field(1, "", 1, 1, 0, 7, 5, 5);
  edit_field = 1;
  // The typed letter is taken inside run_dialog, which waits again for Enter.
  ui.run_dialog(button, edit_field, ui::InputType::code, 0);
  EXPECT_EQ(steps, 2);
  term.key(KeyName::escape);
  ui.menu_key();
  EXPECT_EQ(steps, 3);
  ui.set_wait_step({});
  term.key(KeyName::escape);
  ui.menu_key();
  EXPECT_EQ(steps, 3);
}

TEST_F(RunDialog, SteppedFieldsGetPlusMinusLeftRight) {
  ui.open_edit_field(1, "ON ", 2, 5, 0, 0, 3, 3);
  term.ch('+').ch('-').key(KeyName::left).key(KeyName::right);
  EXPECT_EQ(run_in_field(1, ui::InputType::stepped), ui::DialogEvent::plus);
  EXPECT_EQ(run_in_field(1, ui::InputType::stepped), ui::DialogEvent::minus);
  EXPECT_EQ(run_in_field(1, ui::InputType::stepped), ui::DialogEvent::left);
  EXPECT_EQ(run_in_field(1, ui::InputType::stepped), ui::DialogEvent::right);
  // Nothing may be typed into a stepped field.
  term.ch('5').key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::stepped), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "ON ");
  EXPECT_EQ(term.beeps(), 1);
}

TEST_F(RunDialog, PlusInANumericFieldChangesNothingAndGivesNoEvent) {
  ui.open_edit_field(1, "12", 2, 5, 0, 0, 3, 3);
  term.ch('+').ch('-').key(KeyName::left).key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::digits), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "12 ");
  EXPECT_EQ(term.beeps(), 3);  // "+", "-" refused; Left at the first position
  EXPECT_EQ(term.pending(), 0u);
}

TEST_F(RunDialog, NumericFieldOverwritesFromTheFirstPosition) {
  ui.open_edit_field(1, "12", 2, 5, 0, 0, 3, 3);
  term.type("9").key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::digits), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "92 ");
  // The focus stays in the same field: the cursor too.
  term.type("87").key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::digits), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "987");
  EXPECT_EQ(term.beeps(), 0);
}

TEST_F(RunDialog, FrequencyFieldTakesThePointOnlyAtItsPosition) {
  ui.open_edit_field(1, "000.0000", 2, 5, 0, 0, 8, 8);
  term.type("4.").key(KeyName::enter);  // the point typed at the second place is refused
  EXPECT_EQ(run_in_field(1, ui::InputType::decimal, 4), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "400.0000");
  EXPECT_EQ(term.beeps(), 1);

  ui.open_edit_field(1, "", 2, 5, 0, 0, 8, 8);
  term.type("450.0125").key(KeyName::enter);  // typed as the user reads it: no beep
  EXPECT_EQ(run_in_field(1, ui::InputType::decimal, 4), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "450.0125");
  EXPECT_EQ(term.beeps(), 1);

  ui.open_edit_field(1, "000.0000", 2, 5, 0, 0, 8, 8);
  term.type("1469").key(KeyName::enter);  // without the point the digits jump over it
  EXPECT_EQ(run_in_field(1, ui::InputType::decimal, 4), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "146.9000");
}

TEST_F(RunDialog, EmptiedFrequencyFieldShowsUnderscores) {
  ui.open_edit_field(1, "450.0125", 2, 5, 0, 0, 8, 8);
  term.key(KeyName::delete_key).key(KeyName::right).key(KeyName::delete_key);
  term.key(KeyName::right).key(KeyName::delete_key);
  for (int i = 0; i < 4; ++i) term.key(KeyName::right).key(KeyName::delete_key);
  term.key(KeyName::delete_key);  // past the end now: a beep
  term.key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::decimal, 4), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "___.____");
  EXPECT_EQ(term.beeps(), 1);
  ui.refresh();
  EXPECT_EQ(term.row(9).substr(25, 8), "___.____");
}

TEST_F(RunDialog, CodeFieldInsertsUpperCaseAtTheCursor) {
  ui.open_edit_field(1, "AC", 2, 5, 0, 0, 4, 4);
  // The cursor starts behind the text.
  term.type("d").key(KeyName::left).key(KeyName::left).type("b").key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::code), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "ABCD");
  term.key(KeyName::backspace).key(KeyName::delete_key).key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::code), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "AD  ");
  EXPECT_EQ(term.beeps(), 0);
}

TEST_F(RunDialog, LongFieldScrollsToKeepTheCursorInSight) {
  ui.open_edit_field(1, "", 2, 5, 0, 0, 4, 10);
  term.type("ABCDEFG").key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::code), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "ABCDEFG   ");
  EXPECT_EQ(term.row(9).substr(25, 4), "EFG ");
}

TEST_F(RunDialog, FieldTextIsCutAtNul) {
  ui.open_edit_field(1, std::string("AB\0CD", 5), 2, 5, 0, 0, 5, 5);
  EXPECT_EQ(ui.edit_field_text(1), "AB");
  EXPECT_EQ(ui.edit_field_text(9), "");
}

TEST_F(RunDialog, FocusedFieldIsShownSwappedWithTheCursor) {
  ui.open_edit_field(1, "12", 2, 5, 0, 0, 3, 3);
  ui.open_edit_field(2, "34", 3, 5, 0, 0, 3, 3);
  term.key(KeyName::right).key(KeyName::down);
  EXPECT_EQ(run_in_field(1, ui::InputType::digits), ui::DialogEvent::down);
  // While waiting the screen showed field 1 swapped, the terminal's cursor on its second cell.
  for (int col = 26; col <= 28; ++col) EXPECT_EQ(term.cell(9, col).attr, ui::attribute(7, 0));
  EXPECT_EQ(term.cell(10, 26).attr, ui::attribute(0, 7));
  EXPECT_EQ(term.cursor(), (platform::Cursor{true, 9, 27}));
  term.key(KeyName::enter);
  EXPECT_EQ(run_in_field(2, ui::InputType::digits), ui::DialogEvent::enter);
  // Field 1 lost the focus and is plain again; field 2 has it.
  EXPECT_EQ(term.cell(9, 26).attr, ui::attribute(0, 7));
  EXPECT_EQ(term.cell(10, 26).attr, ui::attribute(7, 0));
  EXPECT_EQ(term.cursor(), (platform::Cursor{true, 10, 26}));
}

TEST_F(RunDialog, OneCharacterFieldShowsItsFocus) {
  ui.open_edit_field(1, "1", 2, 31, 0, 0, 1, 1);
  ui.open_button(1, 2, "OK", ui::Rect{.top = 5, .left = 10}, ui::ButtonKind::push);
  term.key(KeyName::tab);
  EXPECT_EQ(run_in_field(1, ui::InputType::digits), ui::DialogEvent::tab);
  EXPECT_EQ(term.cell(9, 52).attr, ui::attribute(7, 0));
  EXPECT_EQ(term.cursor(), (platform::Cursor{true, 9, 52}));
  // On a button the field is plain and the cursor hidden.
  term.key(KeyName::escape);
  EXPECT_EQ(run_on_button(1), ui::DialogEvent::escape);
  EXPECT_EQ(term.cell(9, 52).attr, ui::attribute(0, 7));
  EXPECT_FALSE(term.cursor().visible);
}

TEST_F(RunDialog, SteppedFieldsHaveNoCursor) {
  ui.open_edit_field(1, " ", 2, 5, 0, 0, 1, 1);
  term.key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::stepped), ui::DialogEvent::enter);
  EXPECT_FALSE(term.cursor().visible);
}

// Characters outside ASCII or the PC set, and bytes that form none, are refused with a beep.
TEST_F(RunDialog, FieldsRefuseCharactersTheyCannotTake) {
  ui.open_edit_field(1, "AB", 2, 5, 0, 0, 4, 4);
  term.key(KeyName::unusable);
  for (int pc : {130, 160, 0xE0, 0xE1}) term.ch(static_cast<char>(pc));
  term.key(KeyName::enter);
  EXPECT_EQ(run_in_field(1, ui::InputType::code), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(1), "AB  ");
  EXPECT_EQ(term.beeps(), 5);
  term.key(KeyName::unusable).key(KeyName::enter);
  EXPECT_EQ(run_on_button(1), ui::DialogEvent::enter);
  EXPECT_EQ(term.beeps(), 6);
}

TEST_F(RunDialog, ClicksReportButtonsAndFields) {
  ui.open_button(1, 2, "OK", ui::Rect{.top = 5, .left = 10}, ui::ButtonKind::push);
  ui.open_button(2, 1, "Cancel", ui::Rect{.top = 5, .left = 21}, ui::ButtonKind::push);
  ui.open_button(5, 1, "", ui::Rect{.top = 1, .left = 1, .bottom = 1, .right = 3},
                 ui::ButtonKind::area);
  ui.open_edit_field(3, "123", 2, 5, 0, 0, 3, 3);
  term.click(12, 31 + 2);  // inside "<OK>" at window column 10..13
  EXPECT_EQ(run_on_button(1), ui::DialogEvent::button_click);
  EXPECT_EQ(ui.clicked_button(), 1);
  term.click(12, 42 + 7);  // the ">" of "<Cancel>"
  EXPECT_EQ(run_on_button(1), ui::DialogEvent::button_click);
  EXPECT_EQ(ui.clicked_button(), 2);
  term.click(8, 24);  // the invisible area
  EXPECT_EQ(run_on_button(1), ui::DialogEvent::button_click);
  EXPECT_EQ(ui.clicked_button(), 5);
  // Clicks outside anything, or outside the modal window, are not events.
  term.click(10, 50).click(20, 5).click(9, 28);
  EXPECT_EQ(run_on_button(1), ui::DialogEvent::field_click);
  EXPECT_EQ(ui.clicked_field(), 3);
  EXPECT_EQ(ui.clicked_button(), 0);
  // The click put the cursor on the field's third character.
  term.type("9").key(KeyName::enter);
  EXPECT_EQ(run_in_field(3, ui::InputType::digits), ui::DialogEvent::enter);
  EXPECT_EQ(ui.edit_field_text(3), "129");
}

TEST_F(RunDialog, QueryLatchesUntilTheNextQueryZero) {
  ui.open_button(4, 1, "Help", ui::Rect{.top = 5, .left = 30}, ui::ButtonKind::push);
  term.click(12, 52).key(KeyName::escape);
  EXPECT_EQ(run_on_button(4), ui::DialogEvent::button_click);
  int button = 4, field = 0;
  ui.run_dialog(button, field, ui::InputType::none, 0);
  EXPECT_EQ(ui.clicked_button(), 4);  // still the latched click
  EXPECT_EQ(ui.dialog_event(), ui::DialogEvent::escape);
  EXPECT_EQ(ui.clicked_button(), 0);
}

TEST_F(RunDialog, ButtonsDrawTheirKindAndState) {
  ui.open_button(1, 2, "OK", ui::Rect{.top = 5, .left = 2}, ui::ButtonKind::push);
  ui.open_button(2, 1, "Low", ui::Rect{.top = 1, .left = 2}, ui::ButtonKind::check);
  ui.open_button(3, 2, "High", ui::Rect{.top = 2, .left = 2}, ui::ButtonKind::option);
  ui.refresh();
  EXPECT_EQ(term.plain_row(12).substr(22, 4), "<OK>");
  EXPECT_EQ(term.cell(12, 23).attr, ui::attribute(15, 7));
  EXPECT_EQ(term.plain_row(8).substr(22, 7), "[ ] Low");
  EXPECT_EQ(term.plain_row(9).substr(22, 8), "(*) High");
  ui.set_button_state(1, 1);
  ui.set_button_state(2, 2);
  EXPECT_EQ(ui.button_state(2), 2);
  ui.refresh();
  EXPECT_EQ(term.cell(12, 23).attr, ui::attribute(0, 7));
  EXPECT_EQ(term.plain_row(8).substr(22, 7), "[X] Low");
  ui.close_button(2);
  EXPECT_EQ(ui.button_state(2), 0);
}

TEST_F(RunDialog, RefusedKeysBeepAndKeepWaiting) {
  term.ch('x').alt('q').key(KeyName::f11).key(KeyName::enter);
  EXPECT_EQ(run_on_button(1), ui::DialogEvent::enter);
  EXPECT_EQ(term.beeps(), 3);
}

// A script that has run out answers as a user who leaves.
TEST_F(RunDialog, WaitsForMoreWhenTheScriptEnds) {
  int button = 1, field = 0;
  ui.run_dialog(button, field, ui::InputType::none, 0);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(ui.dialog_event(), ui::DialogEvent::escape);
}

// A window that Esc does not close would keep a test waiting for ever: the script's
// answers run out and the test fails.
TEST_F(RunDialog, AWindowThatEscDoesNotCloseFailsTheTest) {
  int button = 1, field = 0;
  EXPECT_THROW(for (;;) ui.run_dialog(button, field, ui::InputType::none, 0), std::logic_error);
}

}  // namespace
