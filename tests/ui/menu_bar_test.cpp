// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar on its own: drawing, shortcuts, Alt with access letters, the keys and clicks
// inside an open menu, disabled and separator items, and the pending choice.
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scripted_terminal.h"
#include "ui/key_code.h"

namespace {

using platform::Event;
using platform::KeyName;

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar.init_menus();
    bar.set_menu_item(1, 0, 1, "File", 1);
    bar.set_menu_item(1, 1, 1, "Load      F4", 1);
    bar.set_menu_item(1, 2, 0, "Save      F2", 1);  // disabled
    bar.set_menu_item(1, 3, 1, "-", 0);
    bar.set_menu_item(1, 4, 1, "Exit      Ctrl-X", 2);
    bar.set_menu_item(2, 0, 1, " ", 1);  // a spacer without items
    bar.set_menu_item(3, 0, 1, " Freq.Band", 3);
    bar.set_menu_item(3, 1, 2, " UHF   ", 2);
    bar.set_menu_item(3, 2, 1, " VHF   ", 2);
    bar.set_shortcut_key(1, 1, ui::keys::f4);
    bar.set_shortcut_key(1, 2, ui::keys::f2);
    bar.set_shortcut_key(1, 4, ui::keys::ctrl_x);
    bar.set_menu_colors(0, 7, 4, 8, 15, 0, 12);
    ASSERT_TRUE(bar.draw(screen));
  }

  Event key(KeyName name) {
    Event e;
    e.kind = Event::Kind::key;
    e.key.name = name;
    return e;
  }
  Event alt(char c) {
    Event e = key(KeyName::character);
    e.key.ch = static_cast<std::uint8_t>(c);
    e.key.alt = true;
    return e;
  }
  Event click(int row, int col) {
    Event e;
    e.kind = Event::Kind::click;
    e.row = row;
    e.col = col;
    return e;
  }
  // The choice as the main loop reads it: {menu, item}, or {0, 0} when none is pending.
  std::pair<int, int> choice() {
    if (!bar.menu_chosen()) return {0, 0};
    const int menu = bar.take_chosen_menu();
    return {menu, bar.chosen_item()};
  }
  bool offer(const Event& e, bool esc_opens = true) {
    return bar.take_event(e, screen, term, esc_opens);
  }

  ui::MenuBar bar;
  ui::Screen screen;
  testing_support::ScriptedTerminal term;
};

TEST_F(MenuBarTest, DrawsTitlesOnRowOneWithAccessLettersInTheirColour) {
  EXPECT_EQ(screen.row_text(1).substr(0, 22),
            std::string(" File") + std::string(5, ' ') + " Freq.Band" + "  ");
  EXPECT_EQ(screen.at(1, 2).attr, ui::attribute(4, 7));  // F of File
  EXPECT_EQ(screen.at(1, 3).attr, ui::attribute(0, 7));
  EXPECT_EQ(screen.at(1, 13).ch, 'r');  // " Freq.Band" starts at column 11
  EXPECT_EQ(screen.at(1, 13).attr, ui::attribute(4, 7));
  EXPECT_EQ(screen.at(1, 80).attr, ui::attribute(0, 7));
}

// Underlined as well as coloured, so that a terminal without colours shows the letters; the
// spacer's access key is a blank, which keeps the bar's own look.
TEST_F(MenuBarTest, AccessLettersAreUnderlinedAndABlankOneIsLeftAsItIs) {
  for (int col = 1; col <= platform::screen_cols; ++col)
    EXPECT_EQ(screen.at(1, col).underline, col == 2 || col == 13) << col;
  EXPECT_EQ(screen.at(1, 8).ch, ' ');  // the spacer's title
  EXPECT_EQ(screen.at(1, 8).attr, ui::attribute(0, 7));
}

TEST_F(MenuBarTest, ShortcutOfAnEnabledItemMakesAChoicePending) {
  EXPECT_TRUE(offer(key(KeyName::f4)));
  EXPECT_EQ(choice(), std::make_pair(1, 1));
  EXPECT_FALSE(bar.menu_chosen());  // read once, then gone

  Event ctrl_x = key(KeyName::character);
  ctrl_x.key.ch = 24;
  EXPECT_TRUE(offer(ctrl_x));
  EXPECT_EQ(choice(), std::make_pair(1, 4));
}

TEST_F(MenuBarTest, ShortcutOfADisabledItemIsNotTaken) {
  EXPECT_FALSE(offer(key(KeyName::f2)));
  EXPECT_EQ(choice(), std::make_pair(0, 0));
  bar.set_menu_item_state(1, 1, 0);
  EXPECT_FALSE(offer(key(KeyName::f4)));
  bar.set_menu_item_state(1, 2, 1);
  EXPECT_TRUE(offer(key(KeyName::f2)));
  EXPECT_EQ(choice(), std::make_pair(1, 2));
}

TEST_F(MenuBarTest, OtherKeysAreNotTaken) {
  Event a = key(KeyName::character);
  a.key.ch = 'l';
  EXPECT_FALSE(offer(a));
  EXPECT_FALSE(offer(alt('q')));  // no title has Q
  EXPECT_FALSE(offer(key(KeyName::escape), false));
  EXPECT_FALSE(offer(click(5, 5)));
  EXPECT_EQ(term.show_count(), 0);
}

TEST_F(MenuBarTest, AltLetterOpensTheMenuAndEnterChoosesTheFirstEnabledItem) {
  term.key(KeyName::enter);
  EXPECT_TRUE(offer(alt('f')));
  EXPECT_EQ(choice(), std::make_pair(1, 1));
}

TEST_F(MenuBarTest, TheOpeningHookRunsBeforeEachDropDownAndItsStatesCount) {
  std::vector<int> opened;
  bar.on_open([&](int menu) {
    opened.push_back(menu);
    if (menu == 1) {  // Load goes away, Save comes back before the menu shows
      bar.set_menu_item_state(1, 1, 0);
      bar.set_menu_item_state(1, 2, 1);
    }
  });
  term.key(KeyName::right).key(KeyName::left).key(KeyName::enter);
  EXPECT_TRUE(offer(alt('f')));
  EXPECT_EQ(opened, (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(choice(), std::make_pair(1, 2));
}

TEST_F(MenuBarTest, ClosingAMenuLeavesTheScreenAsFound) {
  const auto before = screen.rows();
  term.key(KeyName::right).key(KeyName::escape);
  EXPECT_TRUE(offer(alt('F')));
  EXPECT_EQ(screen.rows(), before);
  EXPECT_EQ(term.row(3), before[2]);
  EXPECT_EQ(choice(), std::make_pair(0, 0));
}

// A terminal that records every frame shown, to look at a menu while it is open.
class RecordingTerminal : public testing_support::ScriptedTerminal {
 public:
  void show(const platform::ScreenCells& cells, platform::Cursor cursor) override {
    ScriptedTerminal::show(cells, cursor);
    frames.push_back(cells);
  }
  std::string row(std::size_t frame, int r) const {
    std::string s;
    for (int c = 1; c <= platform::screen_cols; ++c)
      s += static_cast<char>(frames[frame][static_cast<std::size_t>((r - 1) * 80 + c - 1)].ch);
    return s;
  }
  std::uint8_t attr(std::size_t frame, int r, int c) const {
    return frames[frame][static_cast<std::size_t>((r - 1) * 80 + c - 1)].attr;
  }
  std::vector<platform::ScreenCells> frames;
};

class OpenMenuTest : public MenuBarTest {
 protected:
  bool open_with(const Event& e) { return bar.take_event(e, screen, rec, true); }
  RecordingTerminal rec;
};

TEST_F(OpenMenuTest, FileMenuLayout) {
  rec.key(KeyName::escape);
  ASSERT_TRUE(open_with(alt('f')));
  ASSERT_EQ(rec.frames.size(), 2u);  // open, then restored
  const char v = static_cast<char>(179);
  EXPECT_EQ(rec.row(0, 3).substr(0, 21), std::string(1, v) + " Load      F4     " + v + " ");
  EXPECT_EQ(rec.row(0, 4).substr(2, 12), "Save      F2");
  EXPECT_EQ(rec.attr(0, 4, 3), ui::attribute(8, 7));            // disabled: grey, no access colour
  EXPECT_EQ(static_cast<std::uint8_t>(rec.row(0, 5)[0]), 195);  // separator line
  EXPECT_EQ(static_cast<std::uint8_t>(rec.row(0, 5)[1]), 196);
  EXPECT_EQ(rec.row(0, 6).substr(2, 16), "Exit      Ctrl-X");
  EXPECT_EQ(rec.attr(0, 6, 4), ui::attribute(4, 7));  // x of Exit
  // The first item is highlighted, its access letter in the selected access colour.
  EXPECT_EQ(rec.attr(0, 3, 4), ui::attribute(15, 0));
  EXPECT_EQ(rec.attr(0, 3, 3), ui::attribute(12, 0));
  // The title is highlighted on the bar.
  EXPECT_EQ(rec.attr(0, 1, 3), ui::attribute(15, 0));
  EXPECT_EQ(rec.frames[1], screen.cells());
}

TEST_F(OpenMenuTest, MarkedItemShowsCharacter175BeforeItsText) {
  rec.key(KeyName::escape);
  ASSERT_TRUE(open_with(alt('r')));
  EXPECT_EQ(rec.row(0, 3).substr(10, 9), "\xAF UHF    ");
  EXPECT_EQ(rec.row(0, 4).substr(10, 9), "  VHF    ");
}

TEST_F(OpenMenuTest, DownSkipsDisabledItemsAndSeparatorsAndWraps) {
  rec.key(KeyName::down).key(KeyName::enter);
  ASSERT_TRUE(open_with(alt('f')));
  EXPECT_EQ(choice(), std::make_pair(1, 4));
  rec.key(KeyName::down).key(KeyName::down).key(KeyName::enter);
  ASSERT_TRUE(open_with(alt('f')));
  EXPECT_EQ(choice(), std::make_pair(1, 1));
  rec.key(KeyName::up).key(KeyName::enter);
  ASSERT_TRUE(open_with(alt('f')));
  EXPECT_EQ(choice(), std::make_pair(1, 4));
}

TEST_F(OpenMenuTest, LeftAndRightMoveBetweenMenusPassingTheEmptyOne) {
  rec.key(KeyName::right).key(KeyName::down).key(KeyName::enter);
  ASSERT_TRUE(open_with(alt('f')));
  EXPECT_EQ(choice(), std::make_pair(3, 2));
  rec.key(KeyName::left).key(KeyName::left).key(KeyName::enter);
  ASSERT_TRUE(open_with(alt('f')));
  EXPECT_EQ(choice(), std::make_pair(1, 1));
}

TEST_F(OpenMenuTest, AccessLetterInsideTheMenuChoosesInAnyCase) {
  rec.ch('X');
  ASSERT_TRUE(open_with(alt('f')));
  EXPECT_EQ(choice(), std::make_pair(1, 4));
  rec.ch('v');
  ASSERT_TRUE(open_with(alt('r')));
  EXPECT_EQ(choice(), std::make_pair(3, 2));
}

TEST_F(OpenMenuTest, DisabledItemsAreNeverChosen) {
  // S is the access letter of the disabled Save; a click on it does nothing either.
  rec.ch('s').click(4, 5).key(KeyName::escape);
  ASSERT_TRUE(open_with(alt('f')));
  EXPECT_EQ(choice(), std::make_pair(0, 0));
  // With every item disabled Enter chooses nothing.
  bar.set_menu_item_state(3, 1, 0);
  bar.set_menu_item_state(3, 2, 0);
  rec.key(KeyName::enter).key(KeyName::down).key(KeyName::enter).key(KeyName::escape);
  ASSERT_TRUE(open_with(alt('r')));
  EXPECT_EQ(choice(), std::make_pair(0, 0));
}

TEST_F(OpenMenuTest, LoneEscOpensTheFirstMenuOnlyWhenAsked) {
  rec.key(KeyName::enter);
  ASSERT_TRUE(open_with(key(KeyName::escape)));
  EXPECT_EQ(choice(), std::make_pair(1, 1));
}

TEST_F(OpenMenuTest, ClicksOnTitlesItemsAndElsewhere) {
  // Click on the Freq.Band title opens it; a click on VHF chooses it.
  rec.click(4, 15);
  ASSERT_TRUE(open_with(click(1, 15)));
  EXPECT_EQ(choice(), std::make_pair(3, 2));
  // From File, a click on the other title switches, a click outside closes.
  rec.click(1, 14).click(20, 60);
  ASSERT_TRUE(open_with(click(1, 3)));
  EXPECT_EQ(choice(), std::make_pair(0, 0));
  EXPECT_EQ(rec.frames.back(), screen.cells());
  // A click on the frame or the separator keeps the menu open.
  rec.click(5, 6).click(2, 6).key(KeyName::enter);
  ASSERT_TRUE(open_with(click(1, 2)));
  EXPECT_EQ(choice(), std::make_pair(1, 1));
  // A click on row 1 away from the titles is taken and opens nothing.
  const std::size_t shown = rec.frames.size();
  EXPECT_TRUE(open_with(click(1, 70)));
  EXPECT_EQ(rec.frames.size(), shown);
}

TEST(MenuBarLength, TitlesPastColumn80DoNotDraw) {
  ui::MenuBar bar;
  ui::Screen screen;
  bar.init_menus();
  for (int m = 1; m <= 5; ++m) bar.set_menu_item(m, 0, 1, "ABCDEFGHIJKLMN", 1);
  EXPECT_TRUE(bar.draw(screen));  // 2 + 5 * 16 - 2 - 1 = column 79
  bar.set_menu_item(5, 0, 1, "ABCDEFGHIJKLMNO", 1);
  EXPECT_TRUE(bar.draw(screen));  // ends on column 80
  bar.set_menu_item(6, 0, 1, "A", 1);
  EXPECT_FALSE(bar.draw(screen));
}

TEST(MenuBarShortcuts, AtMost25AndOnePerItem) {
  ui::MenuBar bar;
  bar.init_menus();
  for (int i = 1; i <= 20; ++i) bar.set_menu_item(1, i, 1, "item", 1);
  for (int i = 1; i <= 20; ++i) bar.set_menu_item(2, i, 1, "item", 1);
  for (int i = 1; i <= 20; ++i) bar.set_shortcut_key(1, i, std::string(1, static_cast<char>(i)));
  for (int i = 1; i <= 6; ++i)
    bar.set_shortcut_key(2, i, std::string(1, static_cast<char>(100 + i)));
  ui::Screen screen;
  testing_support::ScriptedTerminal term;
  auto press = [&](int ch) {
    Event e;
    e.kind = Event::Kind::key;
    e.key.name = KeyName::character;
    e.key.ch = static_cast<std::uint8_t>(ch);
    return bar.take_event(e, screen, term, false);
  };
  EXPECT_TRUE(press(105));             // the 25th
  EXPECT_FALSE(press(106));            // the 26th was refused
  bar.set_shortcut_key(1, 1, "\x7e");  // replacing one keeps the count
  EXPECT_TRUE(press(0x7e));
  EXPECT_FALSE(press(1));
}

}  // namespace
