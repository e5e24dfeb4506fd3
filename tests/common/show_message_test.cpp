// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/show_message.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

using platform::KeyName;
using testing_support::TestApp;

class ShowMessage : public ::testing::Test {
 protected:
  TestApp t;
  // Windows are set up before each test so that `show_message` can open its box.
  void SetUp() override { t.app.ui.init_windows(); }
};

TEST_F(ShowMessage, ClearChoiceHasThreeButtonsAndEscMeansCancel) {
  using common::Message;
  // No keys are queued, so the message stays on screen until input runs out.
  common::show_message(t.app, Message::clear_choice);
  EXPECT_TRUE(t.term.ran_out());
  // The picture spans rows 7..14 and columns 8..72, one cell around clear choice's rectangle
  // (8,9)–(13,71). It shows the three centred lines, two empty rows and the button row.
  EXPECT_EQ(t.term.picture(7, 8, 14, 72), R"(
+---------------------------------------------------------------+
|                   Clear data of all groups                    |
|                              Or                               |
|                 Clear data of only one group                  |
|                                                               |
|                                                               |
|     <All Group>          <One Group>           <Cancel>       |
+---------------------------------------------------------------+
)");

  t.term.key(KeyName::escape);
  // Esc on clear choice returns 3, the position of the Cancel button.
  EXPECT_EQ(common::show_message(t.app, Message::clear_choice), 3);
  // Tab moves from the first button to the second, so Enter returns 2.
  t.term.key(KeyName::tab).key(KeyName::enter);
  EXPECT_EQ(common::show_message(t.app, Message::clear_choice), 2);
}

TEST_F(ShowMessage, SingleButtonMessagesGiveZeroOnEsc) {
  using common::Message;
  // For the one-button messages, Esc returns 0 while Enter on OK returns 1, unlike clear choice,
  // where Esc maps to its Cancel button.
  for (Message message : {Message::total_channels, Message::channels_per_group,
                          Message::emergency_code, Message::ani_code}) {
    t.term.key(KeyName::escape);
    EXPECT_EQ(common::show_message(t.app, message), 0) << static_cast<int>(message);
    t.term.key(KeyName::enter);
    EXPECT_EQ(common::show_message(t.app, message), 1) << static_cast<int>(message);
  }
}

TEST_F(ShowMessage, TheMessageStandsInItsRectangle) {
  common::show_message(t.app, common::Message::total_channels);
  EXPECT_TRUE(t.term.ran_out());
  // Rows 17..22 and columns 17..63 frame the total-channels rectangle (18,18)–(21,62): two text
  // lines, an empty row and the <OK> row.
  EXPECT_EQ(t.term.picture(17, 17, 22, 63), R"(
+---------------------------------------------+
|        Total channels in all groups         |
|    must not be greater than 200 channels    |
|                                             |
|                    <OK>                     |
+---------------------------------------------+
)");
}

}  // namespace
