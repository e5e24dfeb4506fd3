// SPDX-License-Identifier: GPL-3.0-or-later
// The seven help pages: their line counts, the title rule and that every line fits its box.
#include "common/help_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace common {
namespace {

// Splits the text on '|', which ends each line, so every line must end with '|'. For example
// "a|b|" gives {"a","b"}, while "a|b" gives {"a"} and fails the trailing-text check. An empty text
// gives no lines and passes.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
    lines.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  EXPECT_EQ(start, text.size()) << "text after the last line end";
  return lines;
}

constexpr std::array<HelpContext, 7> all_contexts = {
    HelpContext::main_menu,    HelpContext::channel_data,   HelpContext::common_data,
    HelpContext::battery_save, HelpContext::time_out_timer, HelpContext::dtmf,
    HelpContext::save_file};

TEST(HelpPages, EveryContextHasItsOwnPage) {
  std::set<std::string> texts;
  // The set drops duplicates, so equal sizes mean all seven page texts differ.
  for (HelpContext context : all_contexts) texts.insert(help_page(context).text);
  EXPECT_EQ(texts.size(), all_contexts.size());
}

TEST(HelpPages, MainMenuPageHasNoTitle) {
  const HelpPage& page = help_page(HelpContext::main_menu);
  std::vector<std::string> lines = lines_of(page.text);
  // The main menu page is 19 body lines with no title or blank line in front.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines.front(), " File       : Load    - Loads a programing data file from disk.");
  EXPECT_EQ(lines.back(), " MOUSE      : Only use the left mouse button");
  EXPECT_EQ(page.text.find("HELP FILE"), std::string::npos);
}

TEST(HelpPages, OtherPagesStartWithTitleAndEmptyLine) {
  struct Expected {
    HelpContext context;
    int row1, col1, row2, col2;
    std::size_t body_lines;
    const char* last_line;
  };
  // Each entry holds the page's box corners, its line count excluding the title line and the empty
  // line, and its last line.
  const Expected pages[] = {
      {HelpContext::channel_data, 3, 26, 22, 78, 15,
       " Copy         : Copy from a channel to another one."},
      {HelpContext::common_data, 8, 29, 22, 78, 10, " Help         : Display this help file."},
      {HelpContext::battery_save, 11, 4, 22, 50, 7, " Help   : Display this help file."},
      {HelpContext::time_out_timer, 11, 4, 22, 50, 7, " Help   : Display this help file."},
      {HelpContext::dtmf, 4, 4, 15, 50, 7, " Help   : Display this help file."},
      {HelpContext::save_file, 11, 29, 23, 75, 8, "          appended if necessary.)"},
  };
  for (const Expected& e : pages) {
    const HelpPage& page = help_page(e.context);
    std::vector<std::string> lines = lines_of(page.text);
    // Plus 2 for the title line and the empty line after it.
    ASSERT_EQ(lines.size(), e.body_lines + 2) << "page " << static_cast<int>(e.context);
    // The first non-blank character is where "HELP FILE" starts, so only spaces lead the title.
    EXPECT_EQ(lines[0].find_first_not_of(' '), lines[0].find("HELP FILE"))
        << static_cast<int>(e.context);
    // Nothing follows "HELP FILE" on the title line.
    EXPECT_EQ(lines[0].substr(lines[0].find("HELP FILE")), "HELP FILE")
        << static_cast<int>(e.context);
    EXPECT_EQ(lines[1], "") << "page " << static_cast<int>(e.context);
    EXPECT_EQ(lines.back(), e.last_line) << "page " << static_cast<int>(e.context);
    EXPECT_EQ(page.row1, e.row1);
    EXPECT_EQ(page.col1, e.col1);
    EXPECT_EQ(page.row2, e.row2);
    EXPECT_EQ(page.col2, e.col2);
  }
}

TEST(HelpPages, PagesFourToSixDifferOnlyInTheirOwnLines) {
  std::vector<std::string> battery = lines_of(help_page(HelpContext::battery_save).text);
  std::vector<std::string> timer = lines_of(help_page(HelpContext::time_out_timer).text);
  std::vector<std::string> dtmf = lines_of(help_page(HelpContext::dtmf).text);
  EXPECT_EQ(battery[5], "          timer & exit to the previous menu.");
  EXPECT_EQ(timer[4], " OK     : Save current values of time out");
  EXPECT_EQ(dtmf[4], " space  : Toggle.");
  EXPECT_EQ(dtmf[5], " OK     : Save current values of DTMF.");
  for (std::size_t i : {0u, 1u, 2u, 3u, 6u, 7u, 8u}) {
    EXPECT_EQ(battery[i], timer[i]) << i;
    EXPECT_EQ(battery[i], dtmf[i]) << i;
  }
}

TEST(HelpPages, EveryLineAndTheButtonRowFitTheBox) {
  for (HelpContext context : all_contexts) {
    const HelpPage& page = help_page(context);
    std::vector<std::string> lines = lines_of(page.text);
    // Both sizes are inclusive. DTMF spans columns 4..50 (47 wide) and rows 4..15 (12 rows); its 9
    // lines plus 1 is 10, which fits.
    const std::size_t width = static_cast<std::size_t>(page.col2 - page.col1 + 1);
    const std::size_t rows = static_cast<std::size_t>(page.row2 - page.row1 + 1);
    // The extra row is kept free for the button row below the text.
    EXPECT_LE(lines.size() + 1, rows) << "page " << static_cast<int>(context);
    for (const std::string& line : lines) EXPECT_LE(line.size(), width) << line;
  }
}

}  // namespace
}  // namespace common
