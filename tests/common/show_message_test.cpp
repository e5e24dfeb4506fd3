// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/show_message.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

using platform::KeyName;
using testing_support::ScriptExhausted;
using testing_support::TestApp;

class ShowMessage : public ::testing::Test {
 protected:
  TestApp t;
  void SetUp() override { t.app.ui.init_windows(); }
};

TEST_F(ShowMessage, ClearChoiceHasThreeButtonsAndEscMeansCancel) {
  t.app.state.help_context = 3;
  EXPECT_THROW(common::show_message(t.app), ScriptExhausted);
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
  EXPECT_EQ(common::show_message(t.app), 3);
  t.term.key(KeyName::tab).key(KeyName::enter);
  EXPECT_EQ(common::show_message(t.app), 2);
}

TEST_F(ShowMessage, SingleButtonMessagesGiveZeroOnEsc) {
  for (int context = 4; context <= 7; ++context) {
    t.app.state.help_context = context;
    t.term.key(KeyName::escape);
    EXPECT_EQ(common::show_message(t.app), 0) << context;
    t.term.key(KeyName::enter);
    EXPECT_EQ(common::show_message(t.app), 1) << context;
  }
}

TEST_F(ShowMessage, TheMessageStandsInItsRectangle) {
  t.app.state.help_context = 4;
  EXPECT_THROW(common::show_message(t.app), ScriptExhausted);
  EXPECT_EQ(t.term.picture(17, 17, 22, 63), R"(
+---------------------------------------------+
|        Total channels in all groups         |
|    must not be greater than 200 channels    |
|                                             |
|                    <OK>                     |
+---------------------------------------------+
)");
}

TEST_F(ShowMessage, OtherContextsShowNothing) {
  t.app.state.help_context = 1;
  EXPECT_EQ(common::show_message(t.app), 0);
  EXPECT_EQ(t.term.pending(), 0u);
}

}  // namespace
