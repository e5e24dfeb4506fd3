// SPDX-License-Identifier: GPL-3.0-or-later
// Help pages on the screen: page 1 without a title, the others with it, Esc closing a page.
#include "common/show_help.h"

#include "common/screen_fixture.h"

namespace common_test {
namespace {

using platform::KeyName;

// Combines the gtest fixture with `CommonScreen`, giving each test its own app and terminal.
struct ShowHelp : ::testing::Test, CommonScreen {};

TEST_F(ShowHelp, MainMenuPageHasNoTitleLine) {
  // With no keys queued, the page stays open until input runs out, so its text can be checked on
  // screen.
  common::show_help(app, common::HelpContext::main_menu);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows(" File       : Load    - Loads a programing data file from disk."));
  EXPECT_TRUE(term.shows(" MOUSE      : Only use the left mouse button"));
  EXPECT_FALSE(term.shows("HELP FILE"));
}

TEST_F(ShowHelp, EscClosesThePageLikeOk) {
  // Esc closes the page; after a refresh, the title is gone.
  term.key(KeyName::escape);
  common::show_help(app, common::HelpContext::dtmf);
  app.ui.refresh();
  EXPECT_FALSE(term.shows("HELP FILE"));

  // A second app closed with Enter must leave exactly the same screen rows, showing that Esc acts
  // like OK.
  CommonScreen ok;
  ok.term.key(KeyName::enter);
  common::show_help(ok.app, common::HelpContext::dtmf);
  ok.app.ui.refresh();
  EXPECT_EQ(ok.term.rows(), term.rows());
}

TEST_F(ShowHelp, DtmfPageStartsWithItsTitle) {
  common::show_help(app, common::HelpContext::dtmf);
  EXPECT_TRUE(term.ran_out());
  // The picture frames the DTMF box (rows 4..15, columns 4..50) with one cell around it. It shows
  // the title, an empty line, 7 body lines, two spare rows and the <OK> row: 12 rows in all.
  EXPECT_EQ(term.picture(3, 3, 16, 51), R"(
+-----------------------------------------------+
|                HELP FILE                      |
|                                               |
| +      : Increase value of selected item.     |
| -      : Decrease value of selected item.     |
| space  : Toggle.                              |
| OK     : Save current values of DTMF.         |
| Cancel : Go back to the previous menu without |
|          saving any data.                     |
| Help   : Display this help file.              |
|                                               |
|                                               |
|                     <OK>                      |
+-----------------------------------------------+
)");
}

}  // namespace
}  // namespace common_test
