// SPDX-License-Identifier: GPL-3.0-or-later
// Clear, copy and go to channel as the user drives them.
#include <gtest/gtest.h>

#include "channel/channel_data_command.h"
#include "channel/channel_editor.h"
#include "common/clear_data.h"
#include "common/copy_data.h"
#include "common/go_to_channel.h"
#include "support/test_app.h"

namespace {

using platform::KeyName;
using testing_support::TestApp;

// Sets up three groups of 12, 20 and 12 channels whose records run on from one group to the next,
// so group 1 holds records 1-12, group 2 records 13-32 and group 3 records 33-44; the tests below
// depend on this numbering.
struct ClearCopyGoto : ::testing::Test {
  TestApp t;

  void SetUp() override {
    t.app.data.group_count = 3;
    t.app.data.channels_per_group[1] = 12;
    t.app.data.channels_per_group[2] = 20;
    t.app.data.channels_per_group[3] = 12;
    // Record r gets 400 + r on both frequencies, so a frequency tells which record a value came
    // from: record 17 holds 417.0.
    for (int r = 1; r <= 44; ++r) {
      t.app.data.record(r).rx_frequency = 400.0 + r;
      t.app.data.record(r).tx_frequency = 400.0 + r;
    }
  }
};

// The emergency channel is put in group 2, at record 15, and the current group is 3 before group 2
// is cleared.
TEST_F(ClearCopyGoto, ClearOneGroupHoldingTheEmergencyChannel) {
  t.app.data.emergency_group = 2;
  t.app.data.emergency_record = 15;
  t.app.data.record(15).ani_emergency = 3;
  t.app.state.current_group = 3;
  t.term.key(KeyName::tab).key(KeyName::enter);   // "One Group"
  t.term.key(KeyName::down).key(KeyName::enter);  // GROUP 2
  t.term.key(KeyName::enter);                     // OK, erase
  // The scripted keys are queued first and then read in order while the command runs.
  common::clear_command(t.app);
  // Group 2 comes after the 12 channels of group 1 and has 20 of its own, so records 13 through 32
  // are emptied; records 12 and 33, just outside it, keep 412 and 433.
  for (int r = 13; r <= 32; ++r) EXPECT_TRUE(t.app.data.record(r).empty()) << r;
  EXPECT_EQ(t.app.data.record(12).rx_frequency, 412.0);
  EXPECT_EQ(t.app.data.record(33).rx_frequency, 433.0);
  // The emergency channel was inside the cleared group, so its group and record are both reset to
  // 0.
  EXPECT_EQ(t.app.data.emergency_group, 0);
  EXPECT_EQ(t.app.data.emergency_record, 0);
  // The current group was 3 and ends at 1 after the clear.
  EXPECT_EQ(t.app.state.current_group, 1);
  // Clearing empties records but leaves the group's channel count at 20.
  EXPECT_EQ(t.app.data.channels_per_group[2], 20);
}

// Tab and Enter choose One Group, two Downs reach GROUP 3, and Enter brings up the question; the
// keys run out while it is still on screen.
TEST_F(ClearCopyGoto, ClearAsksFirstAndNamesTheGroup) {
  t.term.key(KeyName::tab).key(KeyName::enter).key(KeyName::down).key(KeyName::down);
  t.term.key(KeyName::enter);
  common::clear_command(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("Do you really want to erase data of GROUP 3 ?"));

  // A second app starts from the same data and picks the first group without any Down; Esc at the
  // question leaves its data equal to the original.
  TestApp cancelled;
  cancelled.app.data = t.app.data;
  cancelled.term.key(KeyName::tab).key(KeyName::enter).key(KeyName::enter);
  cancelled.term.key(KeyName::escape);
  common::clear_command(cancelled.app);
  EXPECT_EQ(cancelled.app.data, t.app.data);
}

TEST_F(ClearCopyGoto, ClearAllClearsEveryRecord) {
  t.term.key(KeyName::enter).key(KeyName::enter);  // "All Group", OK
  common::clear_command(t.app);
  for (int r = 1; r <= model::max_records; ++r) EXPECT_TRUE(t.app.data.record(r).empty());
  // Clear All empties every record up to model::max_records, but the group count stays 3.
  EXPECT_EQ(t.app.data.group_count, 3);
}

// Copies group 1 (12 channels) onto group 2 (20 channels). Channel k of group 2 is record 12 + k:
// for k up to 12 it gets 400 + k from record k, so record 13 gets 401. Channels 13-20, records
// 25-32, keep 412 + k, that is 425 to 432.
TEST_F(ClearCopyGoto, CopyTwelveChannelGroupOntoTwentyKeepsTheRest) {
  t.term.type("1").key(KeyName::down).type("2").key(KeyName::enter);
  EXPECT_EQ(common::copy_data(t.app, common::copy_groups), common::copy_nothing);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(t.app.data.record(12 + k).rx_frequency, 400.0 + k);
  for (int k = 13; k <= 20; ++k) EXPECT_EQ(t.app.data.record(12 + k).rx_frequency, 412.0 + k);
}

TEST_F(ClearCopyGoto, CopyGroupNumbersAreChecked) {
  // Only 3 groups exist, so a source of 4 is refused with "Invalid Group" and the message is still
  // showing when the keys run out.
  t.term.type("4").key(KeyName::enter);
  common::copy_data(t.app, common::copy_groups);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("Invalid Group"));

  TestApp empty;
  empty.app.data = t.app.data;
  // Down with the source field still blank shows "Invalid Input" rather than moving to the target
  // field.
  empty.term.key(KeyName::down);  // a blank source is refused before moving on
  common::copy_data(empty.app, common::copy_groups);
  EXPECT_TRUE(empty.term.ran_out());
  EXPECT_TRUE(empty.term.shows("Invalid Input"));
}

// An RX frequency outside the band is typed on channel 1 of group 1 and a copy from 1 to 2 is then
// entered through End. The whole data set stays equal to the starting copy, and the RX Frequency
// row at screen row 6 has the attribute 7,0 focus again, while the TX Frequency row at row 8 does
// not.
TEST_F(ClearCopyGoto, ChannelCopyOfAnOutOfBandScreenChangesNothing) {
  const model::ProgrammingData before = t.app.data;
  t.app.state.current_group = 1;
  t.app.state.current_channel = 1;
  t.app.state.current_record = 1;
  t.term.type("300.1250");    // out of the UHF band, not stored
  t.term.key(KeyName::down);  // TX Frequency
  t.term.key(KeyName::end);   // End: Copy
  t.term.type("1").key(KeyName::down).type("2").key(KeyName::enter);
  t.term.key(KeyName::enter);  // acknowledge the message
  channel::edit_channel_data(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.app.data, before);
  EXPECT_EQ(t.term.cell(6, 4).attr, ui::attribute(7, 0)) << "RX Frequency has the focus";
  EXPECT_NE(t.term.cell(8, 4).attr, ui::attribute(7, 0));
}

// The screen shows group 2 channel 1, which is record 13. Copying channel 5 (record 12 + 5 = 17,
// frequency 417) onto channel 1 writes 417.0 into record 13, and the open screen is redrawn with
// "417.0000" at row 6, column 34.
TEST_F(ClearCopyGoto, ChannelCopyOntoTheScreenReloadsIt) {
  t.app.state.current_group = 2;
  t.app.state.current_channel = 1;
  t.app.state.current_record = 13;
  t.term.key(KeyName::end).type("5").key(KeyName::down).type("1").key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.app.data.record(13).rx_frequency, 417.0);
  EXPECT_EQ(t.term.row(6).substr(34, 8), "417.0000");
}

TEST_F(ClearCopyGoto, GoToChannelBeyondTheGroupIsRefused) {
  t.app.state.current_group = 1;
  // Group 1 has only 12 channels, so channel 13 is refused.
  t.term.type("13").key(KeyName::enter);
  common::go_to_channel(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("Invalid Channel"));
}

TEST_F(ClearCopyGoto, GoToChannelMovesWithinTheGroup) {
  t.app.state.current_group = 2;
  t.app.state.current_channel = 3;
  t.app.state.current_record = 15;
  t.term.type("20").key(KeyName::enter);
  // Channel 20 of group 2 is record 12 + 20 = 32; go_to_channel returns 1 when it moves.
  EXPECT_EQ(common::go_to_channel(t.app), 1);
  EXPECT_EQ(t.app.state.current_channel, 20);
  EXPECT_EQ(t.app.state.current_record, 32);
}

// With group 3 set to 0 channels, picking it shows the message and the Number Of Channels window,
// and CHANNEL DATA never appears.
TEST_F(ClearCopyGoto, GroupWithoutChannelsNeverOpensTheEditor) {
  t.app.data.channels_per_group[3] = 0;
  t.term.key(KeyName::down).key(KeyName::down).key(KeyName::enter);  // GROUP 3
  channel::channel_data_command(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("GROUP 3 has no channels."));
  EXPECT_TRUE(t.term.shows("Number Of Channels"));
  EXPECT_FALSE(t.term.shows("CHANNEL DATA"));
}

}  // namespace
