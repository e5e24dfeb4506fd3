// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's side of the menu bar: menu_key, event 20 in a dialog, and the stop when the
// bar does not fit.
#include <gtest/gtest.h>

#include "support/scripted_terminal.h"
#include "ui/key_code.h"
#include "ui/leave_request.h"
#include "ui/toolkit.h"

namespace {

using platform::KeyName;
using testing_support::ScriptedTerminal;

class ToolkitMenu : public ::testing::Test {
 protected:
  ToolkitMenu() {
    ui.init_menus();
    ui.set_menu_item(1, 0, 1, "File", 1);
    ui.set_menu_item(1, 1, 1, "Load      F4", 1);
    ui.set_menu_item(1, 2, 1, "Exit      Ctrl-X", 2);
    ui.set_shortcut_key(1, 1, ui::keys::f4);
    ui.set_shortcut_key(1, 2, ui::keys::ctrl_x);
    ui.clear_screen(15, 1);
    ui.show_menu_bar();
  }
  ScriptedTerminal term;
  ui::Toolkit ui{term};
};

TEST_F(ToolkitMenu, MenuKeyForAnEnabledAndADisabledShortcut) {
  term.key(KeyName::f4);
  EXPECT_EQ(ui.menu_key(), "menu");
  EXPECT_TRUE(ui.menu_chosen());
  EXPECT_EQ(ui.take_chosen_menu(), 1);
  EXPECT_EQ(ui.chosen_item(), 1);
  EXPECT_FALSE(ui.menu_chosen());

  ui.set_menu_item_state(1, 1, 0);
  term.key(KeyName::f4);
  EXPECT_EQ(ui.menu_key(), ui::keys::f4);
  EXPECT_FALSE(ui.menu_chosen());
  term.ch('a');
  EXPECT_EQ(ui.menu_key(), "a");
}

TEST_F(ToolkitMenu, MenuKeyOpensTheBarOnALoneEscAndByAlt) {
  term.key(KeyName::escape).key(KeyName::down).key(KeyName::enter);
  EXPECT_EQ(ui.menu_key(), "menu");
  EXPECT_EQ(ui.take_chosen_menu(), 1);
  EXPECT_EQ(ui.chosen_item(), 2);
  term.alt('f').key(KeyName::enter);
  EXPECT_EQ(ui.menu_key(), "menu");
  EXPECT_EQ(ui.take_chosen_menu(), 1);
  EXPECT_EQ(ui.chosen_item(), 1);
}

TEST_F(ToolkitMenu, DialogReturnsEvent20WhenAChoiceBecamePending) {
  ui.open_window(1, ui::Rect{.top = 8, .left = 22, .bottom = 12, .right = 58});
  ui.open_edit_field(1, "12", 2, 5, 0, 0, 3, 3);
  int button = 0, field = 1;
  term.ch('\x18');
  ui.run_dialog(button, field, ui::InputType::digits, 0);
  EXPECT_EQ(ui.dialog_event(), ui::DialogEvent::menu);
  EXPECT_EQ(ui.take_chosen_menu(), 1);
  EXPECT_EQ(ui.chosen_item(), 2);
  // A menu opened with Alt and closed with Esc is no event; Esc reaches the dialog only
  // after that.
  term.alt('f').key(KeyName::escape).key(KeyName::escape);
  ui.run_dialog(button, field, ui::InputType::digits, 0);
  EXPECT_EQ(ui.dialog_event(), ui::DialogEvent::escape);
  EXPECT_FALSE(ui.menu_chosen());
  // A click on the bar opens it too; the lone Esc inside a dialog does not.
  term.click(1, 3).key(KeyName::enter);
  ui.run_dialog(button, field, ui::InputType::digits, 0);
  EXPECT_EQ(ui.dialog_event(), ui::DialogEvent::menu);
  EXPECT_EQ(ui.edit_field_text(1), "12 ");
}

// Ctrl-X on the size message of a terminal too small for the program ends every wait for
// the user: at the menu bar, in an open menu and in a window.
TEST_F(ToolkitMenu, LeavingATerminalTooSmallEndsEveryWaitForTheUser) {
  term.leave();
  EXPECT_THROW(ui.menu_key(), ui::LeaveRequested);

  term.alt('f').leave();
  EXPECT_THROW(ui.menu_key(), ui::LeaveRequested);
  EXPECT_EQ(term.pending(), 0u);

  ui.open_window(1, ui::Rect{.top = 8, .left = 20, .bottom = 12, .right = 60});
  term.leave();
  int button = 0;
  int field = 0;
  EXPECT_THROW(ui.run_dialog(button, field, ui::InputType::none, 0), ui::LeaveRequested);
}

TEST_F(ToolkitMenu, BarTooLongStopsTheProgram) {
  for (int m = 2; m <= 8; ++m) ui.set_menu_item(m, 0, 1, "A long title", 1);
  try {
    ui.show_menu_bar();
    FAIL() << "no stop";
  } catch (const ui::FatalStop& stop) {
    EXPECT_STREQ(stop.what(), "Menu bar longer than screen!  Cannot function!");
  }
  EXPECT_EQ(term.row(1).substr(0, 46), "Menu bar longer than screen!  Cannot function!");
}

}  // namespace
