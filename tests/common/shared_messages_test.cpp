// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/shared_messages.h"

#include <gtest/gtest.h>

namespace {

// Each shared message's text uses '|' between lines, and unused buttons have empty labels. Clear
// choice alone has three buttons; the rest have a single OK.
TEST(SharedMessages, TextsRectanglesAndButtons) {
  struct Case {
    common::Message message;
    const char* text;
    int row1, col1, row2, col2;
    const char *b1, *b2, *b3;
  } cases[] = {
      {common::Message::clear_choice, "Clear data of all groups|Or|Clear data of only one group|",
       8, 9, 13, 71, "All Group", "One Group", "Cancel"},
      {common::Message::total_channels,
       "Total channels in all groups|must not be greater than 200 channels|", 18, 18, 21, 62, "OK",
       "", ""},
      {common::Message::channels_per_group,
       "The number of channels in a group must be|greater than 11 and less than 100.|", 18, 14, 21,
       66, "OK", "", ""},
      {common::Message::emergency_code, "Please enter the EMERGENCY code", 18, 14, 20, 66, "OK", "",
       ""},
      {common::Message::ani_code,
       "Please enter the ANI code in the|Common Data menu before select ANI", 18, 14, 21, 70, "OK",
       "", ""},
  };
  for (const auto& c : cases) {
    const common::SharedMessage& m = common::shared_message(c.message);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.row1, c.row1) << c.text;
    EXPECT_EQ(m.col1, c.col1) << c.text;
    EXPECT_EQ(m.row2, c.row2) << c.text;
    EXPECT_EQ(m.col2, c.col2) << c.text;
    EXPECT_EQ(m.label1, c.b1);
    EXPECT_EQ(m.label2, c.b2);
    EXPECT_EQ(m.label3, c.b3);
  }
}

}  // namespace
