// SPDX-License-Identifier: GPL-3.0-or-later
// The Data menu's channel commands reached from the menu bar: Channel Data (F8), Copy (F10)
// and Clear (F3).
#include <gtest/gtest.h>

#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"

namespace {

using platform::KeyName;

class DataMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    t.term.key(KeyName::escape);  // the start-up box: keep monochrome
    shell::start_up(t.app);
    t.app.data.group_count = 2;
  }
  void exit_program() { t.term.ch(24).key(KeyName::enter); }

  testing_support::ScratchDirectory dir;
  testing_support::TestApp t;
};

TEST_F(DataMenu, F8EditsAChannelThenReturnsToTheGroupList) {
  t.term.key(KeyName::f8).key(KeyName::down).key(KeyName::enter);  // GROUP 2
  t.term.type("450.1250").key(KeyName::enter);                     // OK
  t.term.key(KeyName::enter).key(KeyName::escape);  // the list again: GROUP 1, Esc in the editor
  t.term.key(KeyName::escape);                      // the list once more: cancelled
  exit_program();
  shell::main_loop(t.app);
  EXPECT_EQ(t.app.data.record(13).rx_frequency, 450.125);
  EXPECT_EQ(t.app.data.record(1).rx_frequency, 0.0);
}

TEST_F(DataMenu, F10CopiesAGroupAndF3ClearsIt) {
  t.app.data.record(2).rx_frequency = 451.0;
  t.term.key(KeyName::f10).type("1").key(KeyName::down).type("2").key(KeyName::enter);
  exit_program();
  shell::main_loop(t.app);
  EXPECT_EQ(t.app.data.record(14).rx_frequency, 451.0);

  t.term.key(KeyName::f3).key(KeyName::tab).key(KeyName::enter);  // One Group
  t.term.key(KeyName::enter).key(KeyName::enter);                 // GROUP 1, OK
  exit_program();
  shell::main_loop(t.app);
  EXPECT_TRUE(t.app.data.record(2).empty());
  EXPECT_EQ(t.app.data.record(14).rx_frequency, 451.0);
}

}  // namespace
