// SPDX-License-Identifier: GPL-3.0-or-later
// The list box: its keys, focus order, clicks, scrolling and width rule.
#include <gtest/gtest.h>

#include "support/scripted_terminal.h"
#include "ui/toolkit.h"

namespace {

using platform::KeyName;
using testing_support::ScriptedTerminal;

class ListBox : public ::testing::Test {
 protected:
  ListBox() {
    for (int i = 1; i <= 30; ++i) {
      const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
      files.push_back("FILE" + number + ".DAT");
    }
  }
  int pick() { return ui.list_box(files, static_cast<int>(files.size()), 14); }
  ScriptedTerminal term;
  ui::Toolkit ui{term};
  std::vector<std::string> files;
};

TEST_F(ListBox, KeysMoveTheSelection) {
  struct {
    std::vector<KeyName> keys;
    int want;
  } const table[] = {
      {{KeyName::enter}, 1},
      {{KeyName::down, KeyName::right, KeyName::enter}, 3},
      {{KeyName::down, KeyName::down, KeyName::up, KeyName::enter}, 2},
      {{KeyName::right, KeyName::left, KeyName::left, KeyName::enter}, 1},
      {{KeyName::page_down, KeyName::enter}, 13},
      {{KeyName::page_down, KeyName::page_down, KeyName::page_down, KeyName::enter}, 30},
      {{KeyName::end, KeyName::page_up, KeyName::enter}, 18},
      {{KeyName::end, KeyName::home, KeyName::enter}, 1},
      {{KeyName::end, KeyName::down, KeyName::enter}, 30},
  };
  for (const auto& row : table) {
    for (KeyName k : row.keys) term.key(k);
    EXPECT_EQ(pick(), row.want);
  }
  EXPECT_EQ(ui.current_window(), 0);
}

TEST_F(ListBox, TabGoesListOkCancelList) {
  term.key(KeyName::down).key(KeyName::tab).key(KeyName::enter);
  EXPECT_EQ(pick(), 2);
  term.key(KeyName::down).key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  EXPECT_EQ(pick(), 0);
  term.key(KeyName::tab).key(KeyName::tab).ch(' ');
  EXPECT_EQ(pick(), 0);
  term.key(KeyName::down).key(KeyName::tab).key(KeyName::tab).key(KeyName::tab).ch(' ');
  EXPECT_EQ(pick(), 2);
  term.key(KeyName::back_tab).key(KeyName::enter);  // from the list back to Cancel
  EXPECT_EQ(pick(), 0);
  term.key(KeyName::down).key(KeyName::escape);
  EXPECT_EQ(pick(), 0);
}

TEST_F(ListBox, LayoutAndScrolling) {
  term.key(KeyName::end).key(KeyName::escape);
  pick();
  // Shown while waiting after End: items 19..30, the last selected, the thumb at the bottom.
  EXPECT_EQ(term.plain_row(5).substr(30, 19), "+-----------------+");
  EXPECT_EQ(term.plain_row(6).substr(31, 16), " FILE19.DAT     ");
  EXPECT_EQ(term.plain_row(17).substr(31, 16), " FILE30.DAT     ");
  EXPECT_EQ(term.cell(17, 33).attr, ui::attribute(7, 0));
  EXPECT_EQ(term.cell(16, 33).attr, ui::attribute(0, 7));
  EXPECT_EQ(term.row(6)[47], '\x1e');
  EXPECT_EQ(term.row(16)[47], '\xdb');
  EXPECT_EQ(term.row(17)[47], '\x1f');
  EXPECT_EQ(term.plain_row(18).substr(30, 19), "+-----------------+");
  EXPECT_EQ(term.plain_row(19).substr(31, 17), "  <OK>  <Cancel> ");
  // Closed again: nothing left on the screen.
  EXPECT_EQ(term.pending(), 0u);
  ui.refresh();
  EXPECT_EQ(term.plain_row(6), std::string(80, ' '));
}

TEST_F(ListBox, ClicksChooseItemsAndButtons) {
  term.click(8, 35).click(19, 35);  // the third item shown, then OK
  EXPECT_EQ(pick(), 3);
  term.click(8, 35).click(19, 42);  // Cancel
  EXPECT_EQ(pick(), 0);
  // The scroll bar: its lower arrow steps, its track below the thumb pages.
  term.click(17, 48).click(12, 48).key(KeyName::enter);
  EXPECT_EQ(pick(), 14);
  // A click below the last item of a short list selects nothing.
  term.click(10, 35).key(KeyName::enter);
  EXPECT_EQ(ui.list_box(files, 3, 14), 1);
}

TEST_F(ListBox, WidthIsClampedAndTextsCut) {
  std::vector<std::string> one = {"A-VERY-LONG-FILE-NAME.DAT"};
  term.key(KeyName::escape);
  ui.list_box(one, 1, 5);
  EXPECT_EQ(term.plain_row(6).substr(31, 16), " A-VERY-LONG-FI ");
  term.key(KeyName::escape);
  ui.list_box(one, 1, 80);
  EXPECT_EQ(term.plain_row(5).find('+'), 10u);  // 55 + 3 inside, centred
  EXPECT_EQ(term.plain_row(5).rfind('+'), 69u);
  // An empty list gives 0 even on Enter.
  term.key(KeyName::enter);
  EXPECT_EQ(ui.list_box({}, 0, 14), 0);
}

}  // namespace
