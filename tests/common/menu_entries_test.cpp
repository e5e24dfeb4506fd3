// SPDX-License-Identifier: GPL-3.0-or-later
// File > Help (F1) and Data > Common Data (F9) reached from the main loop.
#include <gtest/gtest.h>

#include "common/screen_fixture.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/scratch_directory.h"

namespace common_test {
namespace {

using platform::KeyName;

struct MenuEntries : ::testing::Test, CommonScreen {
  void SetUp() override {
    term.key(KeyName::escape);  // the start-up box: keep monochrome
    shell::start_up(app);
  }
  testing_support::ScratchDirectory dir;
};

TEST_F(MenuEntries, F1ShowsTheMainMenuPageWithoutTitle) {
  term.key(KeyName::f1);
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  // The main menu page stands in its box from row 4: the Port line is its 16th.
  EXPECT_NE(term.plain_row(19).find(" Port       : Select either COM1 or COM2."),
            std::string::npos);
  EXPECT_FALSE(term.shows("HELP FILE"));
}

TEST_F(MenuEntries, FileHelpByAltAndEscBackToTheMenuBar) {
  term.alt('f').ch('h').key(KeyName::escape);
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_FALSE(term.shows(" Port       : Select either COM1 or COM2."));
}

TEST_F(MenuEntries, F9OpensCommonDataAndOkStores) {
  term.key(KeyName::f9).ch(' ').key(KeyName::escape).key(KeyName::enter);
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(app.data.common.time_out_timer, 2);
  EXPECT_FALSE(term.shows("COMMON DATA"));

  CommonScreen shown;
  shown.term.key(KeyName::escape);
  shell::start_up(shown.app);
  shown.term.key(KeyName::f9);
  shell::main_loop(shown.app);
  EXPECT_TRUE(shown.term.ran_out());
  EXPECT_TRUE(shown.term.shows("COMMON DATA"));
}

}  // namespace
}  // namespace common_test
