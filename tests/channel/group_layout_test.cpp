// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/group_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace channel;
using model::ProgrammingData;

// Every record gets a frequency that names its group and channel: 4g0.0ccc MHz.
ProgrammingData numbered_groups(std::vector<int> counts) {
  // Fills the records one group after another, starting at record 1, so group g channel c lands
  // right after all earlier groups' channels.
  ProgrammingData data;
  data.group_count = static_cast<std::int16_t>(counts.size());
  int r = 1;
  for (int g = 1; g <= data.group_count; ++g) {
    data.channels_per_group[static_cast<std::size_t>(g)] =
        static_cast<std::int16_t>(counts[static_cast<std::size_t>(g - 1)]);
    for (int c = 1; c <= counts[static_cast<std::size_t>(g - 1)]; ++c, ++r) {
      // Each value names its group and channel, e.g. group 2 channel 3 gets 420.003, so a test can
      // tell where a moved record came from.
      data.record(r).rx_frequency = 400.0 + 10 * g + 0.001 * c;
      // Stored as "G2", the alphabet is read back padded to four characters, "G2  ", in the move
      // test below.
      data.record(r).alphabet = "G" + std::to_string(g);
      data.record(r).lockout = 2;
    }
  }
  return data;
}

// Same formula as numbered_groups, so expectations can be written as a group and channel number.
double tag(int g, int c) {
  return 400.0 + 10 * g + 0.001 * c;
}

// Group 1 grows from 12 to 20. Its 12 records stay at 1-12, records 13-20 come up as defaults,
// group 2 moves to 21-32 and group 3 to 33-44, for a total of 44.
TEST(GroupLayout, LengtheningTheFirstGroupMovesTheOthersWithTheirData) {
  ProgrammingData data = numbered_groups({12, 12, 12});
  const std::vector<int> counts = {20, 12, 12};
  ASSERT_TRUE(apply_channel_counts(data, counts));
  EXPECT_EQ(model::total_channels(data), 44);
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(data.record(c).rx_frequency, tag(1, c));
  for (int r = 13; r <= 20; ++r) EXPECT_EQ(data.record(r), model::ChannelRecord{}) << r;
  for (int c = 1; c <= 12; ++c) {
    EXPECT_EQ(data.record(20 + c).rx_frequency, tag(2, c));
    EXPECT_EQ(data.record(20 + c).alphabet.str(), "G2  ");
    EXPECT_EQ(data.record(32 + c).rx_frequency, tag(3, c));
    EXPECT_EQ(data.record(32 + c).lockout, 2);
  }
  // Nothing is written beyond the new total of 44 records.
  for (int r = 45; r <= 200; ++r) EXPECT_TRUE(data.record(r).empty()) << r;
  // Channel 1 of group 3 is now record 33, after 20 + 12 records.
  EXPECT_EQ(model::record_index(data, 3, 1), 33);
}

// Shrinking group 1 from 20 to 12 drops its channels 13-20. Group 2 moves up to records 13-24, and
// every record from 25 on is default.
TEST(GroupLayout, ShorteningAGroupLosesItsLastChannels) {
  ProgrammingData data = numbered_groups({20, 12});
  const std::vector<int> counts = {12, 12};
  ASSERT_TRUE(apply_channel_counts(data, counts));
  for (int c = 1; c <= 12; ++c) {
    EXPECT_EQ(data.record(c).rx_frequency, tag(1, c));
    EXPECT_EQ(data.record(12 + c).rx_frequency, tag(2, c));
  }
  for (int r = 25; r <= 200; ++r) EXPECT_EQ(data.record(r), model::ChannelRecord{}) << r;
}

// 99 + 99 + 12 = 210, over 200, so the call returns false and leaves the data as it was. 99 + 89 +
// 12 = 200 is accepted, and group 3's channel 12 then ends on record 200.
TEST(GroupLayout, TotalAbove200IsRefusedAndNothingChanges) {
  ProgrammingData data = numbered_groups({12, 12, 12});
  const ProgrammingData before = data;
  const std::vector<int> counts = {99, 99, 12};
  EXPECT_FALSE(apply_channel_counts(data, counts));
  EXPECT_EQ(data, before);
  const std::vector<int> exactly_200 = {99, 89, 12};
  EXPECT_TRUE(apply_channel_counts(data, exactly_200));
  EXPECT_EQ(data.record(200).rx_frequency, tag(3, 12));
}

// Record 15 is group 2 channel 3 (12 + 3). After group 1 grows to 20 it is record 20 + 3 = 23, and
// the designation follows it there.
TEST(GroupLayout, EmergencyDesignationFollowsItsChannelOrIsDropped) {
  ProgrammingData data = numbered_groups({12, 12, 12});
  data.emergency_group = 2;
  data.emergency_record = 15;  // group 2, channel 3
  std::vector<int> counts = {20, 12, 12};
  ASSERT_TRUE(apply_channel_counts(data, counts));
  EXPECT_EQ(data.emergency_group, 2);
  EXPECT_EQ(data.emergency_record, 23);
  EXPECT_EQ(data.record(23).rx_frequency, tag(2, 3));

  // Group 1 channel 12 is record 12 both before and after group 1 shrinks back from 20 to 12, so
  // the designation stays.
  data.emergency_group = 1;
  data.emergency_record = 12;
  counts = {12, 12, 12};
  ASSERT_TRUE(apply_channel_counts(data, counts));
  EXPECT_EQ(data.emergency_record, 12);

  // After the step above, group 3 begins at record 25, so record 36 is its channel 12. Growing the
  // group to 13 keeps that record in place.
  data.emergency_group = 3;
  data.emergency_record = 36;
  counts = {12, 12, 13};
  ASSERT_TRUE(apply_channel_counts(data, counts));
  EXPECT_EQ(data.emergency_record, 36);
  // Cut off: group 3 shrinks below its 12th channel.
  data = numbered_groups({12, 12, 20});
  data.emergency_group = 3;
  // Record 24 + 15 is group 3 channel 15. Cutting the group to 12 removes it, so both emergency
  // fields go back to 0.
  data.emergency_record = 24 + 15;
  counts = {12, 12, 12};
  ASSERT_TRUE(apply_channel_counts(data, counts));
  EXPECT_EQ(data.emergency_group, 0);
  EXPECT_EQ(data.emergency_record, 0);
}

// Lowering the group count to 1 zeroes the counts of groups 2 to 9 and empties every record after
// group 1's 12. It also drops the emergency designation, whose group 3 no longer exists. Raising
// the count to 3 again brings groups 2 and 3 back with 0 channels, so the total stays 12.
TEST(GroupLayout, GroupCountLoweredAndRaisedAgain) {
  ProgrammingData data = numbered_groups({12, 12, 12});
  data.emergency_group = 3;
  data.emergency_record = 30;
  ASSERT_TRUE(apply_group_count(data, 1));
  EXPECT_EQ(data.group_count, 1);
  EXPECT_EQ(data.channels_per_group[2], 0);
  EXPECT_EQ(data.channels_per_group[9], 0);
  EXPECT_EQ(data.record(12).rx_frequency, tag(1, 12));
  for (int r = 13; r <= 200; ++r) EXPECT_TRUE(data.record(r).empty()) << r;
  EXPECT_EQ(data.emergency_record, 0);
  EXPECT_EQ(data.emergency_group, 0);

  ASSERT_TRUE(apply_group_count(data, 3));
  EXPECT_EQ(data.channels_per_group[2], 0);
  EXPECT_EQ(data.channels_per_group[3], 0);
  EXPECT_EQ(model::total_channels(data), 12);
  EXPECT_EQ(group_list_items(data), (std::vector<std::string>{"GROUP 1", "GROUP 2", "GROUP 3"}));
}

// Record 100 is set above the 36-record total. Raising the count to 9 changes only group_count,
// and the stale record stays.
TEST(GroupLayout, NineGroupsAndRefusedCountsChangeNothing) {
  ProgrammingData data = numbered_groups({12, 12, 12});
  data.record(100).rx_frequency = 450.0;  // stale, above the total
  ProgrammingData before = data;
  before.group_count = 9;
  ASSERT_TRUE(apply_group_count(data, 9));
  EXPECT_EQ(data, before);  // counts 12 of the defaults come back, nothing is cleared
  // 0 and 10 are outside 1..9; both return false with the data unchanged.
  EXPECT_FALSE(apply_group_count(data, 0));
  EXPECT_FALSE(apply_group_count(data, 10));
  EXPECT_EQ(data, before);
}

// 99, 99 and 2 channels use all 200 records: a fourth group, which brings back its count of
// 12, would need records that do not exist.
TEST(GroupLayout, AGroupCountBeyondTheRecordsIsRefused) {
  // channels_per_group is indexed by group number, and entry 0 is unused. Group 4 already holds a
  // count of 12 although only three groups are in use.
  ProgrammingData data;
  data.group_count = 3;
  data.channels_per_group = {0, 99, 99, 2, 12, 12, 12, 12, 12, 12};
  const ProgrammingData before = data;
  EXPECT_FALSE(apply_group_count(data, 4));
  EXPECT_FALSE(apply_group_count(data, 9));
  EXPECT_EQ(data, before);
  // With group 4's count at 0 the total stays 99 + 99 + 2 = 200, so four groups fit.
  data.channels_per_group[4] = 0;
  EXPECT_TRUE(apply_group_count(data, 4));
}

// Items are named "GROUP n" and run from 1 up to group_count.
TEST(GroupLayout, GroupListItems) {
  ProgrammingData data;
  data.group_count = 4;
  const auto items = group_list_items(data);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], "GROUP 1");
  EXPECT_EQ(items[3], "GROUP 4");
}

}  // namespace
