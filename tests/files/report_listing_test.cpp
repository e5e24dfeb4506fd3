// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/report_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> texts(const files::ReportListing& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.emplace_back(l.text);
  return out;
}

TEST(ReportListing, DefaultDataPrintsTheFirstPageOnly) {
  // Default data holds no programmed channel, so only the first page is listed.
  const auto lines = texts(files::report_listing(model::ProgrammingData{}));
  const std::vector<std::string> expected_start = {
      "                  ************ MDX4710U ************",
      "",
      "     Number of channels : ",
      "            Group  1 :  12  channels",
      "     Time Out Timer      : OFF",
      "     Scan Resume Time    : 2.4 sec.",
      "     TX Scan Clear       : OFF ",
      "     CTCSS Reverse Burst : OFF ",
      "     DTMF                : ON",
      "             Auto Ptt            : DISABLE",
      "             First Delay         : 500 msec.",
      "             Dialing DTMF Timing",
      "                 Tone On         : 160 msec.",
      "                 Tone Off        : 80 msec.",
      "             ANI Transmit Timing : ANI OFF",
      "",
      "     Dual Watch Pause    : Priority Channel",
  };
  // The page is 61 lines. The empty lines make up what the counted parts of the page leave over.
  ASSERT_GE(lines.size(), expected_start.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 17), expected_start);
  // 61 - (4 + 1 group + 1 + 3 + 6 + 0) empty lines fill the page; no channel follows.
  ASSERT_EQ(lines.size(), 17u + 46u);
  // Every line after the printed part is empty, so no channel block follows.
  for (std::size_t i = 17; i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << i;
}

// Every option that adds lines is set here: the time-out timer, a second group, TX Scan Clear,
// Auto Ptt, an ANI timing with a code, and a dual watch pause with its delay.
TEST(ReportListing, FirstPageWithEverythingSwitchedOn) {
  model::ProgrammingData d;
  d.radio_model = model::model_vr580;
  d.band = model::band_vhf;
  d.group_count = 2;
  d.channels_per_group = {0, 120, 80, 0, 0, 0, 0, 0, 0, 0};
  d.common.time_out_timer = 2;
  d.common.tx_time_out_time = 1.5;
  d.common.tx_scan_clear = 2;
  d.common.auto_ptt = 2;
  d.common.ani_transmit_timing = 4;
  d.common.ani_code = "123*#";
  d.common.dual_watch_pause = 2;
  d.common.pri_ch_delay_time = 0.5;
  const auto listing = files::report_listing(d);
  const auto lines = texts(listing);
  const std::vector<std::string> expected = {
      "                  ************ VR580 V ************",
      "",
      "     Number of channels : ",
      "            Group  1 :  120 channels",
      "            Group  2 :  80  channels",
      "     Time Out Timer      : ON",
      "             TX TOT time : 1.5 min.",
      "             TX INH time : 6 sec.",
      "",
      "     Scan Resume Time    : 2.4 sec.",
      "     TX Scan Clear       : ON  ",
      "     CTCSS Reverse Burst : OFF ",
      "     DTMF                : ON",
      "             Auto Ptt            : ENABLE",
      "             First Delay         : 500 msec.",
      "             Dialing DTMF Timing",
      "                 Tone On         : 160 msec.",
      "                 Tone Off        : 80 msec.",
      "             ANI Transmit Timing : PTT ON/OFF",
      "             ANI code            : 123*#",
      "",
      "     Dual Watch Pause    : Busy Channel",
      "     PRI.CH.Delay Time   : .5 sec.",
  };
  // 61 - (4 + 2 + 4 + 3 + 7 + 1) = 40 empty lines follow, so the listing holds 23 + 40 = 63 lines.
  ASSERT_EQ(lines.size(), expected.size() + (61 - (4 + 2 + 4 + 3 + 7 + 1)));
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 23), expected);
  // Esc is looked for before the time-out, scan resume, DTMF and dual watch lines.
  std::vector<std::size_t> checks;
  for (std::size_t i = 0; i < listing.size(); ++i)
    if (listing[i].esc_check) checks.push_back(i);
  // Index 5 is the Time Out Timer line, 9 Scan Resume, 12 DTMF and 21 Dual Watch Pause.
  EXPECT_EQ(checks, (std::vector<std::size_t>{5, 9, 12, 21}));
}

// The first page of data with dtmf OFF and one group: 3 + 1 + 1 + 3 + 1 + 1 printed lines
// and 61 - (4 + 1 + 1 + 3) = 52 empty ones.
constexpr std::size_t short_first_page = 10 + 52;

model::ProgrammingData one_group_without_dtmf() {
  model::ProgrammingData d;
  // A dtmf value of 1 lists DTMF as OFF and leaves out its sub-lines, which keeps the first page
  // short.
  d.common.dtmf = 1;
  return d;
}

TEST(ReportListing, AChannelBlock) {
  model::ProgrammingData d = one_group_without_dtmf();
  d.radio_model = model::model_vr580;
  d.emergency_group = 1;
  d.emergency_record = 3;
  auto& ch = d.record(3);
  ch.rx_frequency = 450.0125;
  ch.tx_frequency = 455.5;
  ch.rx_tone_type = 2;
  ch.rx_tone_code = 1;
  ch.tx_tone_type = 4;
  ch.tx_tone_code = 104;
  ch.tx_inhibit_timer = 2;
  ch.lockout = 3;
  ch.priority = 2;
  ch.alphabet = "AB";
  ch.tx_low_power = 2;
  ch.ani_emergency = 3;
  ch.emergency_code = "1234";
  // Record 3 is channel 3 of group 1 and the only programmed record, so exactly one block follows
  // the first page.
  const auto listing = files::report_listing(d);
  // The block is 13 lines long: the heading, a blank line, ten value lines and the closing blank
  // line.
  ASSERT_EQ(listing.size(), short_first_page + 13);
  const auto lines = texts(listing);
  const std::vector<std::string> expected = {
      "     Group 1, Channel 3 :",
      "",
      "         RX Frequency       : 450.0125",
      "         RX Tone Type       : CTCSS            RX Tone       : 67.0 ",
      "         TX Frequency       : 455.5",
      "         TX Tone Type       : DCS NONINVERT    DCS Code      : 754 ",
      "         TX Timer           : OFF              TX INH Timer  : ON  ",
      "         Lock Out           : TONE BUSY LOCK OUT",
      "         Priority           : Priority 1       Alphabet      : AB  ",
      "         Emergency Channel  : YES              TX Low Power  : ON  ",
      "         ANI/Emergency      : EMERGENCY ",
      "         Emergency Code     :1234                             ",
      "",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + short_first_page, lines.end()), expected);
  std::vector<std::size_t> checks;
  for (std::size_t i = short_first_page; i < listing.size(); ++i)
    if (listing[i].esc_check) checks.push_back(i - short_first_page);
  // Esc is looked for before the heading, the TX Timer line, the ANI/Emergency line and the
  // closing blank line.
  EXPECT_EQ(checks, (std::vector<std::size_t>{0, 6, 10, 12}));
}

// rx_tone_type 0 and tx_tone_code 51 have no entry, so the line stops after its colon.
TEST(ReportListing, ValuesOutsideTheListsEndTheLine) {
  model::ProgrammingData d = one_group_without_dtmf();
  auto& ch = d.record(1);
  ch.rx_frequency = 150.0;
  ch.rx_tone_type = 0;
  ch.tx_tone_type = 2;
  ch.tx_tone_code = 51;
  ch.lockout = 9;
  ch.priority = -4;
  ch.ani_emergency = 2;
  const auto lines = texts(files::report_listing(d));
  // ani_emergency 2 lists ANI and leaves out the Emergency Code line, so the block is 12 lines
  // instead of 13.
  ASSERT_EQ(lines.size(), short_first_page + 12);  // no emergency code line
  EXPECT_EQ(lines[short_first_page + 3], "         RX Tone Type       :");
  EXPECT_EQ(lines[short_first_page + 5],
            "         TX Tone Type       : CTCSS            TX Tone       :");
  EXPECT_EQ(lines[short_first_page + 7], "         Lock Out           : TONE BUSY LOCK OUT");
  EXPECT_EQ(lines[short_first_page + 8],
            "         Priority           : Priority 2       Alphabet      :     ");
  EXPECT_EQ(lines[short_first_page + 9], "         Emergency Channel  : NO  ");
  EXPECT_EQ(lines[short_first_page + 10], "         ANI/Emergency      : ANI");
}

TEST(ReportListing, FourteenEmptyLinesAfterEveryFiftyBlockLines) {
  // The one group holds the default 12 records, so records 2 to 10 are all listed as group 1
  // channels.
  model::ProgrammingData d = one_group_without_dtmf();
  // Channels 2, 4, 6, 8 and 10 programmed: 12 lines each, so line 50 is the second line of
  // the fifth block; empty channels print nothing.
  for (int r = 2; r <= 10; r += 2) d.record(r).rx_frequency = 400.0 + r;
  const auto lines = texts(files::report_listing(d));
  // Five blocks give 60 lines, and the 14 empty lines are added once, after the fiftieth.
  ASSERT_EQ(lines.size(), short_first_page + 60 + 14);
  const std::size_t fifth = short_first_page + 48;
  EXPECT_EQ(lines[fifth], "     Group 1, Channel 10 :");
  // Offsets +2 to +15 hold the 14 inserted empty lines, and the block goes on at +16.
  for (std::size_t i = fifth + 2; i < fifth + 16; ++i) EXPECT_EQ(lines[i], "") << i;
  // 400 + 10 is listed as 410, without any decimals.
  EXPECT_EQ(lines[fifth + 16], "         RX Frequency       : 410");
  EXPECT_EQ(lines.back(), "");
}

// Records are numbered across groups. Group 1 takes records 1 to 12, group 2 none, and group 3
// records 13 to 111.
TEST(ReportListing, ChannelsAreNumberedWithinTheirGroups) {
  model::ProgrammingData d = one_group_without_dtmf();
  d.group_count = 3;
  d.channels_per_group = {0, 12, 0, 99, 0, 0, 0, 0, 0, 0};
  d.record(13).rx_frequency = 450.0;   // group 3 channel 1 (group 2 is empty)
  d.record(111).rx_frequency = 450.0;  // group 3 channel 99
  // 12 + 0 + 99 = 111 records make up the layout, so record 112 lies outside it.
  d.record(112).rx_frequency = 450.0;  // beyond the layout: not printed
  std::vector<std::string> heads;
  for (const auto& l : files::report_listing(d))
    if (l.text.starts_with("     Group")) heads.emplace_back(l.text);
  EXPECT_EQ(heads,
            (std::vector<std::string>{"     Group 3, Channel 1 :", "     Group 3, Channel 99 :"}));
}

}  // namespace
