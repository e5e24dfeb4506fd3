// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/programming_data.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgrammingData, DefaultsAreOneGroupOfTwelveEmptyChannels) {
  model::ProgrammingData data;
  // A default data set counts 12 channels in all, as the test's name says: one group of twelve.
  EXPECT_EQ(model::total_channels(data), 12);
  for (int i = 1; i <= model::max_records; ++i) EXPECT_TRUE(data.record(i).empty());
  EXPECT_EQ(data.common.ani_code, "   ");
  // The emergency code is a fixed text of 33 blanks when nothing is set.
  EXPECT_EQ(data.record(1).emergency_code.view(), std::string(33, ' '));
}

TEST(ProgrammingData, RecordArithmetic) {
  model::ProgrammingData data;
  data.group_count = 3;
  data.channels_per_group[1] = 12;
  data.channels_per_group[2] = 20;
  data.channels_per_group[3] = 5;
  // Record 1 of group 3 comes after the 12 + 20 channels of groups 1 and 2, so 12 + 20 + 1 = 33.
  EXPECT_EQ(model::record_index(data, 3, 1), 33);
  // The group arguments given here in falling order, (2, 1) and (1, 0), count no channels.
  EXPECT_EQ(model::channels_in_groups(data, 2, 1), 0);
  EXPECT_EQ(model::channels_in_groups(data, 1, 0), 0);

  data.group_count = 2;
  data.channels_per_group[1] = 150;
  data.channels_per_group[2] = 50;
  EXPECT_EQ(model::total_channels(data), 200);
  // Record 50 of group 2 is 150 + 50 = 200, the last of the 200 channels.
  EXPECT_EQ(model::record_index(data, 2, 50), 200);
}

TEST(ProgrammingData, FixedTextPadsAndCuts) {
  model::ChannelRecord r;
  r.alphabet = "AB";
  // FixedText<4> pads short text with blanks and cuts long text to four characters.
  EXPECT_EQ(r.alphabet.view(), "AB  ");
  r.alphabet = "ABCDEF";
  EXPECT_EQ(r.alphabet.view(), "ABCD");
  // trimmed drops the padding blanks again.
  EXPECT_EQ(model::FixedText<4>("A").trimmed(), "A");
}

}  // namespace
