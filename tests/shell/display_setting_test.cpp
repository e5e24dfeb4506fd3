// SPDX-License-Identifier: GPL-3.0-or-later
// The display setting file's value and bytes.
#include "shell/display_setting.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_directory.h"

namespace {

TEST(DisplaySetting, FirstValueDecides) {
  struct Case {
    std::string_view content;
    int colour_display;
  };
  const Case cases[] = {
      {"-1 \r\n", -1}, {" 0 \r\n", 0}, {"0", 0},      {"1", -1},  {"  -1", -1},
      {"00\r\n", 0},   {"7 junk", -1}, {"-0", 0},     {"", 0},    {"junk", 0},
      {"\r\n-1", 0},   {"+2", -1},     {"\t-1 ", -1}, {"- 1", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::parse_display_setting(c.content), c.colour_display) << c.content;
}

TEST(DisplaySetting, ReadWhateverTheNameCase) {
  testing_support::ScratchDirectory dir;
  EXPECT_EQ(shell::read_display_setting(), 0);
  std::ofstream("display.cfg") << "-1 \r\n";
  EXPECT_EQ(shell::read_display_setting(), -1);
}

TEST(DisplaySetting, AnUnreadableFileMeansMonochrome) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("DISPLAY.CFG");
  EXPECT_EQ(shell::read_display_setting(), 0);
}

}  // namespace
