// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/group_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_app.h"

namespace {

using platform::KeyName;
using testing_support::TestApp;

// Every record of the layout gets a frequency that names its group and channel.
double tag(int g, int c) {
  // Same formula as in the layout tests, so a moved record shows its original group and channel.
  return 400.0 + 10 * g + 0.001 * c;
}

// Writes `groups` groups of `per_group` channels each, tagged one after another from record 1.
void fill_groups(model::ProgrammingData& data, int groups, int per_group) {
  data.group_count = static_cast<std::int16_t>(groups);
  int r = 1;
  for (int g = 1; g <= groups; ++g) {
    data.channels_per_group[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(per_group);
    for (int c = 1; c <= per_group; ++c, ++r) data.record(r).rx_frequency = tag(g, c);
  }
}

// Each test builds its own app and calls init_windows before opening a window. Later TestApps in a
// test call init_windows themselves.
class GroupWindows : public ::testing::Test {
 protected:
  TestApp t;
  void SetUp() override { t.app.ui.init_windows(); }
};

// 20 in group 1's field and Enter (OK): group 1 grows, groups 2 and 3 move to 21-32 and 33-44, and
// records 13-20 and 45-200 stay empty.
TEST_F(GroupWindows, ChannelCountsMoveTheFollowingGroupsWithTheirData) {
  fill_groups(t.app.data, 3, 12);
  t.term.type("20").key(KeyName::enter);
  channel::edit_channel_counts(t.app);
  const auto& data = t.app.data;
  EXPECT_EQ(data.channels_per_group[1], 20);
  EXPECT_EQ(data.channels_per_group[2], 12);
  for (int c = 1; c <= 12; ++c) {
    EXPECT_EQ(data.record(c).rx_frequency, tag(1, c));
    EXPECT_EQ(data.record(20 + c).rx_frequency, tag(2, c));
    EXPECT_EQ(data.record(32 + c).rx_frequency, tag(3, c));
  }
  for (int r = 13; r <= 20; ++r) EXPECT_TRUE(data.record(r).empty()) << r;
  for (int r = 45; r <= 200; ++r) EXPECT_TRUE(data.record(r).empty()) << r;
  // No key is left over, so the window closed on the one Enter.
  EXPECT_EQ(t.term.pending(), 0u);
}

// No keys are queued, so the window stays drawn when input runs out. The picture covers screen
// rows 5-14, columns 21-59.
TEST_F(GroupWindows, WindowShowsTheCountsWithTheFirstLabelHighlighted) {
  fill_groups(t.app.data, 3, 12);
  channel::edit_channel_counts(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.term.picture(5, 21, 14, 59), R"(
+-------------------------------------+
|   Number of channels in groups      |
|  [Default is 12 channels/group]     |
|                                     |
|          Group 1     12             |
|          Group 2     12             |
|          Group 3     12             |
+-------------------------------------+
|         <OK>      <Cancel>          |
+-------------------------------------+
)");
  // Group 1's label sits on screen row 9 and group 2's on row 10. Only the focused label is in
  // inverse video.
  EXPECT_EQ(t.term.cell(9, 32).attr, ui::attribute(7, 0));  // inverse video: focused
  EXPECT_EQ(t.term.cell(10, 32).attr, ui::attribute(0, 7));
}

// 99 + 99 + 12 = 210 channels, which is refused with the two-line message, and no data changes.
TEST_F(GroupWindows, TotalAbove200IsRefusedAndNothingChanges) {
  fill_groups(t.app.data, 3, 12);
  const model::ProgrammingData before = t.app.data;
  t.term.type("99").key(KeyName::down).type("99").key(KeyName::enter);
  channel::edit_channel_counts(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("Total channels in all groups"));
  EXPECT_TRUE(t.term.shows("must not be greater than 200 channels"));
  // The shared message's box, rows 18 to 21.
  EXPECT_NE(t.term.plain_row(18).find("Total channels in all groups"), std::string::npos);
  EXPECT_EQ(t.app.data, before);

  // Acknowledged, the window is still open with its counts; Esc leaves it unchanged.
  TestApp u;
  u.app.ui.init_windows();
  fill_groups(u.app.data, 3, 12);
  // The second Enter acknowledges the message, which leaves the window open. Escape then closes it
  // without changes.
  u.term.type("99").key(KeyName::down).type("99").key(KeyName::enter).key(KeyName::enter);
  u.term.key(KeyName::escape);
  channel::edit_channel_counts(u.app);
  EXPECT_EQ(u.app.data, before);
}

// 11 is below 12. Tab away from the field triggers the check and the message.
TEST_F(GroupWindows, CountOutside12To99KeepsTheFocus) {
  fill_groups(t.app.data, 3, 12);
  t.term.type("11").key(KeyName::tab);
  channel::edit_channel_counts(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("The number of channels in a group must be"));
  EXPECT_TRUE(t.term.shows("greater than 11 and less than 100."));
  // The shared message's box, rows 18 to 21.
  EXPECT_NE(t.term.plain_row(18).find("The number of channels in a group must be"),
            std::string::npos);

  // After the message the field still has the focus: what is typed next goes into it.
  TestApp u;
  u.app.ui.init_windows();
  fill_groups(u.app.data, 3, 12);
  // Down tries to leave the field with 11 in it, and Enter acknowledges the message. The 15 typed
  // next replaces the value in group 1's field and is accepted; group 2 stays at 12.
  u.term.type("11").key(KeyName::down).key(KeyName::enter);  // message, acknowledged
  u.term.type("15").key(KeyName::enter);
  channel::edit_channel_counts(u.app);
  EXPECT_EQ(u.app.data.channels_per_group[1], 15);
  EXPECT_EQ(u.app.data.channels_per_group[2], 12);
}

// A data file may hold a group of up to 200 channels; the window keeps every count nobody
// typed into and checks only the changed ones.
void fill_layout(model::ProgrammingData& data, std::vector<int> counts) {
  // Unlike fill_groups, each group gets its own count, which may be above 99.
  data.group_count = static_cast<std::int16_t>(counts.size());
  int r = 1;
  for (int g = 1; g <= data.group_count; ++g) {
    const int count = counts[static_cast<std::size_t>(g - 1)];
    data.channels_per_group[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(count);
    for (int c = 1; c <= count; ++c, ++r) data.record(r).rx_frequency = tag(g, c);
  }
}

TEST_F(GroupWindows, LongAndShortGroupsFromAFileSurviveOk) {
  fill_layout(t.app.data, {150, 50});
  const model::ProgrammingData before = t.app.data;
  channel::edit_channel_counts(t.app);
  EXPECT_TRUE(t.term.ran_out());
  // Columns 43-45 of screen rows 9 and 10 are the three-character count fields; 50 is padded with
  // a trailing space.
  EXPECT_EQ(t.term.row(9).substr(43, 3), "150");  // in full, in a three-character field
  EXPECT_EQ(t.term.row(10).substr(43, 3), "50 ");

  struct Case {
    std::vector<int> layout;
    std::string keys_before_enter;  // typed into the first field ("" types nothing)
  };
  // Each layout is either left untouched or has its own value retyped. In both cases leaving the
  // field and pressing OK must not throw and must leave the data equal. {200} is a single group
  // holding every record.
  for (const Case& c :
       {Case{{150, 50}, ""}, Case{{150, 50}, "150"}, Case{{5, 195}, ""}, Case{{200}, ""}}) {
    SCOPED_TRACE(std::to_string(c.layout.front()) + " typed " + c.keys_before_enter);
    TestApp u;
    u.app.ui.init_windows();
    fill_layout(u.app.data, c.layout);
    const model::ProgrammingData unchanged = u.app.data;
    u.term.type(c.keys_before_enter).key(KeyName::down).key(KeyName::enter);
    EXPECT_NO_THROW(channel::edit_channel_counts(u.app));
    EXPECT_EQ(u.app.data, unchanged);
  }

  // A changed count is checked as ever: 151 is refused, 99 cuts the group.
  TestApp refused;
  refused.app.ui.init_windows();
  fill_layout(refused.app.data, {150, 50});
  refused.term.type("151").key(KeyName::enter);
  channel::edit_channel_counts(refused.app);
  EXPECT_TRUE(refused.term.ran_out());
  EXPECT_NE(refused.term.plain_row(18).find("The number of channels in a group must be"),
            std::string::npos);
  TestApp acknowledged;
  acknowledged.app.ui.init_windows();
  fill_layout(acknowledged.app.data, {150, 50});
  // Enter acknowledges the refusal and Escape cancels, so the data stays equal to the {150, 50}
  // snapshot taken earlier.
  acknowledged.term.type("151").key(KeyName::enter).key(KeyName::enter).key(KeyName::escape);
  channel::edit_channel_counts(acknowledged.app);
  EXPECT_EQ(acknowledged.app.data, before);

  TestApp cut;
  cut.app.ui.init_windows();
  fill_layout(cut.app.data, {150, 50});
  // Three Deletes empty the field of 150 before 99 is typed. Group 1 loses channels 100-150, group
  // 2 moves up to records 100-149, and record 150 becomes empty.
  cut.term.key(KeyName::delete_key).key(KeyName::delete_key).key(KeyName::delete_key);
  cut.term.type("99").key(KeyName::enter);
  channel::edit_channel_counts(cut.app);
  EXPECT_EQ(cut.app.data.channels_per_group[1], 99);
  EXPECT_EQ(cut.app.data.channels_per_group[2], 50);
  EXPECT_EQ(cut.app.data.record(99).rx_frequency, tag(1, 99));
  EXPECT_EQ(cut.app.data.record(100).rx_frequency, tag(2, 1));
  EXPECT_EQ(cut.app.data.record(149).rx_frequency, tag(2, 50));
  EXPECT_TRUE(cut.app.data.record(150).empty());
}

TEST_F(GroupWindows, ClickOnAnotherFieldChecksTheFieldLeft) {
  fill_groups(t.app.data, 3, 12);
  // Field 2 is at window row 5, column 23: screen row 10, column 44.
  t.term.type("11").click(10, 44).key(KeyName::enter);  // message, acknowledged
  // The first click, with 11 in field 1, brought up the message, which Enter acknowledged, and the
  // focus stayed in field 1. So the 13 goes into field 1, and this click with a valid value moves
  // the focus to field 2 for the 14.
  t.term.type("13").click(10, 44).type("14").key(KeyName::enter);
  channel::edit_channel_counts(t.app);
  EXPECT_EQ(t.app.data.channels_per_group[1], 13);
  EXPECT_EQ(t.app.data.channels_per_group[2], 14);
}

// Escape, and Cancel reached with two Tabs from the first field, both close the window without
// writing the typed 30.
TEST_F(GroupWindows, CancelAndEscChangeNothing) {
  fill_groups(t.app.data, 2, 12);
  const model::ProgrammingData before = t.app.data;
  t.term.type("30").key(KeyName::escape);
  channel::edit_channel_counts(t.app);
  EXPECT_EQ(t.app.data, before);
  // Tab to OK, Tab to Cancel, Enter.
  t.term.type("30").key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  channel::edit_channel_counts(t.app);
  EXPECT_EQ(t.app.data, before);
}

// Group count 1 empties every record after group 1. Going back to 3 gives groups 2 and 3 a count
// of 0 and keeps group 1's records.
TEST_F(GroupWindows, GroupCountLoweredAndRaisedLeavesEmptyGroups) {
  fill_groups(t.app.data, 3, 12);
  t.term.type("1").key(KeyName::enter);
  channel::edit_group_count(t.app);
  EXPECT_EQ(t.app.data.group_count, 1);
  for (int r = 13; r <= 200; ++r) EXPECT_TRUE(t.app.data.record(r).empty()) << r;

  t.term.type("3").key(KeyName::enter);
  channel::edit_group_count(t.app);
  EXPECT_EQ(t.app.data.group_count, 3);
  EXPECT_EQ(t.app.data.channels_per_group[2], 0);
  EXPECT_EQ(t.app.data.channels_per_group[3], 0);
  EXPECT_EQ(t.app.data.record(12).rx_frequency, tag(1, 12));
}

// The counts already fill 99 + 99 + 2 = 200 records. A fourth group would bring back its count of
// 12, so 4 is refused with the 200-channel message and nothing changes.
TEST_F(GroupWindows, AGroupCountBeyondTwoHundredChannelsIsToldAndRefused) {
  t.app.data.group_count = 3;
  t.app.data.channels_per_group = {0, 99, 99, 2, 12, 12, 12, 12, 12, 12};
  const model::ProgrammingData before = t.app.data;
  // Delete empties the one-character field before 4 is typed.
  t.term.key(KeyName::delete_key).type("4").key(KeyName::enter);
  channel::edit_group_count(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("must not be greater than 200 channels"));
  EXPECT_EQ(t.app.data, before);
}

// Shows the group-count window with the current count of 3 in its boxed field. The picture covers
// screen rows 7-13, columns 21-59.
TEST_F(GroupWindows, GroupCountWindowAndARefusedZero) {
  fill_groups(t.app.data, 3, 12);
  channel::edit_group_count(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.term.picture(7, 21, 13, 59), R"(
+-------------------------------------+
|                             +-+     |
|   Number of groups [1..9]   |3|     |
|                             +-+     |
+-------------------------------------+
|         <OK>       <Cancel>         |
+-------------------------------------+
)");

  TestApp u;
  u.app.ui.init_windows();
  fill_groups(u.app.data, 3, 12);
  const model::ProgrammingData before = u.app.data;
  // Delete first, so that typing into the one-character field makes no beep of its own.
  u.term.key(KeyName::delete_key).type("0").key(KeyName::enter).key(KeyName::escape);
  // The refused zero makes exactly one beep, and Escape then closes the window unchanged.
  channel::edit_group_count(u.app);
  EXPECT_EQ(u.term.beeps(), 1);
  EXPECT_EQ(u.app.data, before);

  // The window stays open after the refusal, with the focus in the field.
  u.term.key(KeyName::delete_key).type("0").key(KeyName::enter);
  // The window stayed open after the refused 0, so the 2 typed after clearing the field is
  // accepted on Enter.
  u.term.key(KeyName::delete_key).type("2").key(KeyName::enter);
  channel::edit_group_count(u.app);
  EXPECT_EQ(u.app.data.group_count, 2);
}

}  // namespace
