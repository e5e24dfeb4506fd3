// SPDX-License-Identifier: GPL-3.0-or-later
// The display setting file's value and bytes.
#include "shell/display_setting.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_directory.h"

namespace {

// Only a leading number decides: nonzero gives colour, and zero gives monochrome. Leading spaces
// or tabs are skipped, but a leading line break is not. Empty, junk and "- 1" give monochrome.
TEST(DisplaySetting, FirstValueDecides) {
  constexpr auto colour = app::Display::colour;
  constexpr auto mono = app::Display::monochrome;
  struct Case {
    std::string_view content;
    app::Display display;
  };
  const Case cases[] = {
      {"-1 \r\n", colour}, {" 0 \r\n", mono},  {"0", mono},       {"1", colour}, {"  -1", colour},
      {"00\r\n", mono},    {"7 junk", colour}, {"-0", mono},      {"", mono},    {"junk", mono},
      {"\r\n-1", mono},    {"+2", colour},     {"\t-1 ", colour}, {"- 1", mono},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::parse_display_setting(c.content), c.display) << c.content;
}

TEST(DisplaySetting, ReadWhateverTheNameCase) {
  testing_support::ScratchDirectory dir;
  // With no setting file the result is monochrome. The file written in lower case is still found.
  EXPECT_EQ(shell::read_display_setting(), app::Display::monochrome);
  std::ofstream("display.cfg") << "-1 \r\n";
  EXPECT_EQ(shell::read_display_setting(), app::Display::colour);
}

TEST(DisplaySetting, AnUnreadableFileMeansMonochrome) {
  testing_support::ScratchDirectory dir;
  // A folder under the upper-case name cannot be read as a file, so the result is again
  // monochrome.
  std::filesystem::create_directory("DISPLAY.CFG");
  EXPECT_EQ(shell::read_display_setting(), app::Display::monochrome);
}

}  // namespace
