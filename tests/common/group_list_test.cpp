// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/group_list.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_app.h"

namespace {

using platform::KeyName;
using testing_support::TestApp;

class GroupList : public ::testing::Test {
 protected:
  TestApp t;
  void SetUp() override {
    t.app.ui.init_windows();
    // Four groups bound the list, so GROUP 5 must not appear.
    t.app.data.group_count = 4;
  }
};

TEST_F(GroupList, ShowsOneItemPerGroup) {
  // No keys are queued, so `choose_group` waits until the scripted input runs out; the screen can
  // then be checked while the list is open.
  common::choose_group(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("GROUP 1"));
  EXPECT_TRUE(t.term.shows("GROUP 4"));
  EXPECT_FALSE(t.term.shows("GROUP 5"));
}

TEST_F(GroupList, ChoiceMakesTheGroupsFirstChannelCurrent) {
  t.app.data.channels_per_group[2] = 20;
  // Two Downs from GROUP 1 land on GROUP 3.
  t.term.key(KeyName::down).key(KeyName::down).key(KeyName::enter);
  EXPECT_EQ(common::choose_group(t.app), 3);
  EXPECT_EQ(t.app.state.current_group, 3);
  EXPECT_EQ(t.app.state.current_channel, 1);
  // Record 33 is the first record after groups 1 and 2. With group 2 set to 20 channels here,
  // group 1 accounts for the other 12 (12 + 20 + 1 = 33).
  EXPECT_EQ(t.app.state.current_record, 33);
}

TEST_F(GroupList, CancelChangesNothing) {
  t.app.state.current_group = 2;
  t.app.state.current_record = 13;
  // The Down moves the highlight, but Esc returns 0 and leaves the current group and record as
  // they were.
  t.term.key(KeyName::down).key(KeyName::escape);
  EXPECT_EQ(common::choose_group(t.app), 0);
  EXPECT_EQ(t.app.state.current_group, 2);
  EXPECT_EQ(t.app.state.current_record, 13);
}

TEST_F(GroupList, AGroupWithoutChannelsIsStillOffered) {
  // End selects the last group, 4; a group with 0 channels is still returned and becomes current.
  t.app.data.channels_per_group[4] = 0;  // lowered and raised again
  t.term.key(KeyName::end).key(KeyName::enter);
  EXPECT_EQ(common::choose_group(t.app), 4);
  EXPECT_EQ(t.app.data.channels_per_group[t.app.state.current_group], 0);
}

}  // namespace
