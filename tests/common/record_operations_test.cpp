// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/record_clear.h"
#include "common/record_copy.h"

namespace {

// Two groups of 12 and 20 channels: records 1..12 form group 1 and 13..32 form group 2. Record r
// holds rx 400 + r and alphabet "R" + r, so every copy can be traced back to its source record.
model::ProgrammingData groups_12_20() {
  model::ProgrammingData data;
  data.group_count = 2;
  data.channels_per_group[1] = 12;
  data.channels_per_group[2] = 20;
  for (int r = 1; r <= 32; ++r) {
    data.record(r).rx_frequency = 400.0 + r;
    data.record(r).alphabet = "R" + std::to_string(r);
  }
  return data;
}

TEST(RecordCopy, EmergencySourceGivesAnOffDestination) {
  model::ChannelRecord source;
  source.rx_frequency = 450.0;
  source.ani_emergency = 3;
  source.emergency_code = "12AB";
  source.priority = 2;
  model::ChannelRecord destination;
  // `ani_emergency` 3 (emergency) becomes 1 in the destination and its code is blanked; the
  // frequency and priority are copied as they are.
  common::copy_record(source, destination);
  EXPECT_EQ(destination.rx_frequency, 450.0);
  EXPECT_EQ(destination.priority, 2);
  EXPECT_EQ(destination.ani_emergency, 1);
  EXPECT_TRUE(destination.emergency_code.blank());

  source.ani_emergency = 2;  // ANI is copied with its code
  common::copy_record(source, destination);
  EXPECT_EQ(destination.ani_emergency, 2);
  EXPECT_EQ(destination.emergency_code.trimmed(), "12AB");
}

TEST(RecordCopy, OntoItselfOnlyAppliesTheEmergencyRule) {
  model::ChannelRecord record;
  record.rx_frequency = 450.0;
  record.ani_emergency = 3;
  record.emergency_code = "9";
  // Copying a record onto itself keeps its other fields but still turns emergency 3 into 1 with a
  // blank code.
  common::copy_record(record, record);
  EXPECT_EQ(record.rx_frequency, 450.0);
  EXPECT_EQ(record.ani_emergency, 1);
  EXPECT_TRUE(record.emergency_code.blank());
}

TEST(GroupCopy, SmallerGroupLeavesTheRestOfTheLargerOne) {
  model::ProgrammingData data = groups_12_20();
  data.record(1).ani_emergency = 3;
  data.emergency_group = 1;
  data.emergency_record = 1;
  // Group 1 (12 channels) is copied onto group 2 (20). Records 13..24 get 401..412, and records
  // 25..32 keep their own values, e.g. k = 13 gives record 25 at 425. Record 13, copied from
  // emergency record 1, becomes 1.
  common::copy_group(data, 1, 2);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(data.record(12 + k).rx_frequency, 400.0 + k) << k;
  for (int k = 13; k <= 20; ++k) EXPECT_EQ(data.record(12 + k).rx_frequency, 412.0 + k) << k;
  EXPECT_EQ(data.record(13).ani_emergency, 1);
  EXPECT_EQ(data.emergency_record, 1);  // the designation stays with the source

  model::ProgrammingData back = groups_12_20();
  // Going back, only the first 12 of group 2's 20 records fit into group 1, so record 25 stays
  // untouched at 425.
  common::copy_group(back, 2, 1);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(back.record(k).rx_frequency, 412.0 + k) << k;
  EXPECT_EQ(back.record(25).rx_frequency, 425.0);
}

TEST(ScreenCopy, DestinationThatWasTheEmergencyChannelLosesTheDesignation) {
  model::ProgrammingData data = groups_12_20();
  data.emergency_group = 2;
  data.emergency_record = 15;
  model::ChannelRecord screen;
  screen.rx_frequency = 470.0;
  // The marker is dropped only when both the group and the record match it. Record 15 is channel 3
  // of group 2, so storing under group 1 leaves the marker in place.
  common::store_screen_channel(data, 1, 15, screen);  // another group: marker stays
  EXPECT_EQ(data.emergency_record, 15);
  common::store_screen_channel(data, 2, 15, screen);
  EXPECT_EQ(data.emergency_group, 0);
  EXPECT_EQ(data.emergency_record, 0);
  EXPECT_EQ(data.record(15).rx_frequency, 470.0);
}

TEST(RecordClear, GroupClearKeepsOtherGroupsAndDropsItsEmergencyChannel) {
  model::ProgrammingData data = groups_12_20();
  data.emergency_group = 2;
  data.emergency_record = 20;
  // Every record of group 2 (13..32) is emptied and the emergency marker there is dropped, but the
  // group's channel count of 20 is kept.
  common::clear_group_records(data, 2);
  for (int r = 13; r <= 32; ++r) EXPECT_TRUE(data.record(r).empty()) << r;
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(data.record(r).rx_frequency, 400.0 + r);
  EXPECT_EQ(data.emergency_group, 0);
  EXPECT_EQ(data.emergency_record, 0);
  EXPECT_EQ(data.channels_per_group[2], 20);
}

TEST(RecordClear, ChannelClearDropsTheMarkerOnlyForThatChannel) {
  model::ProgrammingData data = groups_12_20();
  data.emergency_group = 1;
  data.emergency_record = 3;
  // The marker is group 1 record 3, so clearing a record of group 2 leaves it. The next call
  // matches both group and record and clears it.
  common::clear_channel_record(data, 2, 15);  // channel 3 of group 2
  EXPECT_TRUE(data.record(15).empty());
  EXPECT_EQ(data.emergency_record, 3);
  common::clear_channel_record(data, 1, 3);
  EXPECT_EQ(data.emergency_record, 0);
  EXPECT_EQ(data.emergency_group, 0);
}

}  // namespace
