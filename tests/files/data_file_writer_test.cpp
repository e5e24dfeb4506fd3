// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/data_file_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using files::data_file_bytes;
using files::data_file_lines;

// The default data gives 201 lines. The 33 lines before the channels are the header, band,
// emergency pair, group count, nine counts and 19 common lines; then comes one group of 12
// channels at 14 lines each, 33 + 168.
TEST(DataFileWriter, DefaultDataIs201LinesWithTheKv7700Header) {
  model::ProgrammingData data;
  const auto lines = data_file_lines(data);
  ASSERT_EQ(lines.size(), 201u);
  const std::string bytes = data_file_bytes(data);
  const std::string start = "MDX4710\r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n";
  std::string twelves;
  for (int g = 0; g < 9; ++g) twelves += " 12 \r\n";
  EXPECT_EQ(bytes.substr(0, start.size() + twelves.size()), start + twelves);
  // The common data in file order, the reals in their short form.
  const std::string common =
      " 1 \r\n 800 \r\n 200 \r\n 6 \r\n 1 \r\n .5 \r\n 6 \r\n 2.4 \r\n 1 \r\n 1 \r\n 2 \r\n"
      " 1 \r\n 500 \r\n 160 \r\n 80 \r\n 1 \r\n   \r\n 1 \r\n 10 \r\n";
  EXPECT_EQ(bytes.substr(start.size() + twelves.size(), common.size()), common);
  // The last channel block ends with the alphabet's line; nothing follows its line end.
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "\r\n 1 \r\n    \r\n");
}

// Nine groups totalling 200 channels give 33 + 14 * 200 = 2833 lines.
TEST(DataFileWriter, NineGroupsOf200ChannelsGive2833Lines) {
  model::ProgrammingData data;
  data.group_count = 9;
  data.channels_per_group = {0, 40, 20, 20, 20, 20, 20, 20, 20, 20};
  EXPECT_EQ(data_file_lines(data).size(), 2833u);
}

TEST(DataFileWriter, OnlyGroupsInUseCountButAllNineCountsAreWritten) {
  model::ProgrammingData data;
  data.group_count = 2;
  data.channels_per_group = {0, 15, 20, 0, 0, 0, 0, 0, 0, 99};
  const auto lines = data_file_lines(data);
  EXPECT_EQ(lines.size(), 33u + 14u * 35u);
  EXPECT_EQ(lines[4], " 2 ");
  EXPECT_EQ(lines[5], " 15 ");
  EXPECT_EQ(lines[13], " 99 ");
}

// Record 1's block begins at index 33. A zero TX frequency is written as the integer 0, the empty
// emergency code as 33 blanks, and the alphabet padded to four characters.
TEST(DataFileWriter, TextsAndNumbersOfAChannelBlock) {
  model::ProgrammingData data;
  data.radio_model = model::model_vr580;
  data.common.ani_code = "";
  data.common.tx_time_out_time = 10.0;
  auto& ch = data.record(1);
  ch.rx_frequency = 450.0125;
  ch.tx_frequency = 0.0;
  ch.rx_tone_type = 2;
  ch.rx_tone_code = 50;
  ch.alphabet = "AB";
  ch.priority = 3;
  const auto lines = data_file_lines(data);
  EXPECT_EQ(lines[0], "VR580");
  EXPECT_EQ(lines[19], " 10 ");
  EXPECT_EQ(lines[30], "  ") << "an empty ANI code is written as two blanks";
  EXPECT_EQ(lines[33], " 450.0125 ");
  EXPECT_EQ(lines[34], " 0 ");
  EXPECT_EQ(lines[35], " 2 ");
  EXPECT_EQ(lines[37], " 50 ");
  EXPECT_EQ(lines[44], std::string(33, ' '));
  EXPECT_EQ(lines[45], " 3 ");
  EXPECT_EQ(lines[46], "AB  ");
  EXPECT_EQ(files::integer_line(-1), "-1 ");
  EXPECT_EQ(files::integer_line(0), " 0 ");
}

TEST(DataFileWriter, EscIsLookedForBeforeTheListedLinesAndEveryBlock) {
  std::vector<int> points;
  for (int line = 1; line <= 33 + 14 * 2; ++line)
    if (files::save_check_point(line)) points.push_back(line);
  EXPECT_EQ(points, (std::vector<int>{1, 6, 15, 19, 22, 26, 32, 34, 48}));
}

}  // namespace
