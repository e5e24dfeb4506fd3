// SPDX-License-Identifier: GPL-3.0-or-later
// The ports' menu states and the port chosen at start-up.
#include "shell/menu_table.h"

#include <gtest/gtest.h>

#include "shell/startup.h"

namespace {

TEST(PortItems, ByPortsFoundAndThePortSelected) {
  struct Case {
    int ports_found;
    int com1, com2;
  };
  // With no port found COM2 shows marked and COM1 disabled, as the original did.
  const Case cases[] = {{0, 0, 2}, {1, 2, 0}, {2, 0, 2}, {3, 2, 1}};
  for (const Case& c : cases) {
    const int selected = app::selected_port_for(c.ports_found);
    EXPECT_EQ(shell::port_item_states(c.ports_found, selected), std::make_pair(c.com1, c.com2))
        << c.ports_found;
  }
  EXPECT_EQ(shell::port_item_states(3, 2), std::make_pair(1, 2));
  // A port the user chose stays marked while its adapter is out; the other is enabled when
  // it is found.
  EXPECT_EQ(shell::port_item_states(2, 1), std::make_pair(2, 1));
  EXPECT_EQ(shell::port_item_states(1, 2), std::make_pair(1, 2));
  EXPECT_EQ(shell::port_item_states(0, 1), std::make_pair(2, 0));
}

TEST(PortItems, SelectedPortAtStartUp) {
  EXPECT_EQ(app::selected_port_for(0), 0);
  EXPECT_EQ(app::selected_port_for(1), 1);
  EXPECT_EQ(app::selected_port_for(2), 2);
  EXPECT_EQ(app::selected_port_for(3), 1);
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
