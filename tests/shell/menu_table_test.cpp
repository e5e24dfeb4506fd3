// SPDX-License-Identifier: GPL-3.0-or-later
// The ports' menu states and the port chosen at start-up.
#include "shell/menu_table.h"

#include <gtest/gtest.h>

#include "shell/startup.h"

namespace {

TEST(PortItems, SelectedPortAtStartUp) {
  EXPECT_EQ(app::selected_port_for({.com1 = false, .com2 = false}), 0);
  EXPECT_EQ(app::selected_port_for({.com1 = true, .com2 = false}), 1);
  EXPECT_EQ(app::selected_port_for({.com1 = false, .com2 = true}), 2);
  EXPECT_EQ(app::selected_port_for({.com1 = true, .com2 = true}), 1);
}

TEST(MenuTable, AccessLettersAreTheFirstLetterUnlessNamed) {
  // Every item but the separator and the two title-only menus has a letter to reach it by.
  for (const shell::MenuTableEntry& e : shell::menu_table()) {
    if (e.text == "-" || e.menu == 2 || e.menu == 8) continue;
    ASSERT_GE(e.access_key_position, 1) << e.text;
    ASSERT_LE(e.access_key_position, static_cast<int>(e.text.size())) << e.text;
    EXPECT_NE(e.text[static_cast<std::size_t>(e.access_key_position - 1)], ' ') << e.text;
  }
}

}  // namespace
