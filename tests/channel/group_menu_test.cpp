// SPDX-License-Identifier: GPL-3.0-or-later
// Grp/Ch > Number Of Groups and Number Of Channels as a user reaches them: through the menu
// bar of the running program.
#include <gtest/gtest.h>

#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"

namespace {

using platform::KeyName;

// Same group-and-channel formula as in the other tests: group g channel c gives 400 + 10g +
// 0.001c.
double tag(int g, int c) {
  return 400.0 + 10 * g + 0.001 * c;
}

// Drives the running program through its menu bar. Escape dismisses the start-up box before
// start_up, and then three groups of 12 tagged records are written.
class GroupMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    t.term.key(KeyName::escape);  // the start-up box: keep monochrome
    shell::start_up(t.app);
    auto& data = t.app.data;
    data.group_count = 3;
    int r = 1;
    for (int g = 1; g <= 3; ++g)
      for (int c = 1; c <= 12; ++c, ++r) data.record(r).rx_frequency = tag(g, c);
  }
  // Alt+G opens the Grp/Ch menu. Enter on the first item opens Number Of Groups, and Down then
  // Enter opens Number Of Channels.
  void number_of_groups() { t.term.alt('g').key(KeyName::enter); }
  void number_of_channels() { t.term.alt('g').key(KeyName::down).key(KeyName::enter); }
  // Queued last, so that main_loop returns after the scripted keys.
  void exit_program() { t.term.ch(24).key(KeyName::enter); }

  testing_support::ScratchDirectory dir;
  testing_support::TestApp t;
};

// 20 typed into group 1's field and confirmed with Enter moves groups 2 and 3 behind 20 records,
// leaving records 13-20 empty.
TEST_F(GroupMenu, ChannelCountsMoveGroupsTwoAndThree) {
  number_of_channels();
  t.term.type("20").key(KeyName::enter);
  exit_program();
  shell::main_loop(t.app);
  const auto& data = t.app.data;
  EXPECT_EQ(data.channels_per_group[1], 20);
  for (int c = 1; c <= 12; ++c) {
    EXPECT_EQ(data.record(20 + c).rx_frequency, tag(2, c));
    EXPECT_EQ(data.record(32 + c).rx_frequency, tag(3, c));
  }
  for (int r = 13; r <= 20; ++r) EXPECT_TRUE(data.record(r).empty()) << r;
}

// No exit is queued. main_loop runs until the script runs out with the message still on screen,
// and the data is compared with the snapshot.
TEST_F(GroupMenu, TotalAbove200ShowsItsMessageAndChangesNothing) {
  const model::ProgrammingData before = t.app.data;
  number_of_channels();
  t.term.type("99").key(KeyName::down).type("99").key(KeyName::enter);
  shell::main_loop(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("Total channels in all groups"));
  EXPECT_TRUE(t.term.shows("must not be greater than 200 channels"));
  EXPECT_EQ(t.app.data, before);
}

// The group count goes down to 1 and back up to 3 through the menu. Group 1 keeps 12 channels,
// groups 2 and 3 come back with 0, and every record from 13 on is empty.
TEST_F(GroupMenu, GroupCountThreeToOneToThree) {
  number_of_groups();
  t.term.type("1").key(KeyName::enter);
  number_of_groups();
  t.term.type("3").key(KeyName::enter);
  exit_program();
  shell::main_loop(t.app);
  EXPECT_EQ(t.app.data.group_count, 3);
  EXPECT_EQ(t.app.data.channels_per_group[1], 12);
  EXPECT_EQ(t.app.data.channels_per_group[2], 0);
  EXPECT_EQ(t.app.data.channels_per_group[3], 0);
  for (int r = 13; r <= 200; ++r) EXPECT_TRUE(t.app.data.record(r).empty()) << r;
}

}  // namespace
