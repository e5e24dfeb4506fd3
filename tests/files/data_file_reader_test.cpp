// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/data_file_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "data_file_text.h"
#include "files/data_file_line.h"
#include "files/data_file_writer.h"

namespace {

using files::ReadOutcome;
using files_test::with_line;
using files_test::with_lines;

// A data set with something unusual in every kind of field.
model::ProgrammingData varied_data() {
  // The three groups in use hold 12 + 20 + 13 = 45 channels. Group 9's count of 7 lies beyond
  // group_count but still has to survive a round trip.
  model::ProgrammingData d;
  d.band = model::band_vhf;
  d.group_count = 3;
  d.channels_per_group = {0, 12, 20, 13, 0, 0, 0, 0, 0, 7};
  d.emergency_group = 2;
  d.emergency_record = 14;
  d.common.battery_save = 2;
  d.common.time_out_timer = 2;
  d.common.tx_time_out_time = 3.5;
  d.common.scan_resume_time = 0.1;
  d.common.ani_transmit_timing = 4;
  d.common.ani_code = "12AB*#";
  d.common.dual_watch_pause = 2;
  d.common.pri_ch_delay_time = 0.7;
  // Only odd records are filled, leaving even ones empty between them. Every third record has no
  // TX frequency, and the tone types cycle through 1 to 4 with codes kept in the ranges 1 to 50
  // and 1 to 104.
  for (int r = 1; r <= 45; r += 2) {
    auto& ch = d.record(r);
    ch.rx_frequency = 138.0 + r * 0.0125;
    ch.tx_frequency = r % 3 ? 174.99375 : 0.0;
    ch.rx_tone_type = static_cast<std::int16_t>(1 + r % 4);
    ch.tx_tone_type = static_cast<std::int16_t>(1 + (r / 2) % 4);
    ch.rx_tone_code = static_cast<std::int16_t>(1 + r % 50);
    ch.tx_tone_code = static_cast<std::int16_t>(1 + (r * 7) % 104);
    ch.tx_timer = 2;
    ch.lockout = static_cast<std::int16_t>(1 + r % 3);
    ch.priority = static_cast<std::int16_t>(1 + r % 3);
    ch.alphabet = r % 2 ? "A#" : "Z9*";
  }
  // Record 14 is group 2 channel 2 (12 + 2). Its code fills the 32 characters the writer test
  // shows padded into a 33-blank line.
  d.record(14).ani_emergency = 3;
  d.record(14).emergency_code = "0123456789ABCD*#0123456789ABCD*#";
  return d;
}

// Writing, reading and writing again must give equal data and identical bytes. Any field the
// reader skips or rounds shows up here.
TEST(DataFileReader, SaveLoadSaveGivesTheSameBytesAndTheSameData) {
  const model::ProgrammingData saved = varied_data();
  const std::string bytes = files::data_file_bytes(saved);
  // `other` differs from `saved` in many fields, so any value the reader leaves alone would fail
  // the data comparison.
  model::ProgrammingData other;  // defaults: the load must replace every value
  const auto read = files::read_data_file(bytes, other);
  ASSERT_EQ(read.outcome, ReadOutcome::complete);
  EXPECT_EQ(read.data, saved);
  EXPECT_EQ(files::data_file_bytes(read.data), bytes);
}

TEST(DataFileReader, BlankAniCodeComesBackEmpty) {
  // The default ANI code of three blanks is read back as text with blanks trimmed, so the loaded
  // value is empty rather than equal to the default.
  model::ProgrammingData d;  // ANI code of three blanks
  const auto read = files::read_data_file(files::data_file_bytes(d), d);
  ASSERT_EQ(read.outcome, ReadOutcome::complete);
  EXPECT_EQ(read.data.common.ani_code, "");
}

// The file carries default data, so the result must be default data whatever was loaded before.
// Record 150 lies beyond the default layout yet is still cleared, and the model comes from the
// header.
TEST(DataFileReader, LoadingClearsRecordsOutsideTheFileAndSetsTheModel) {
  model::ProgrammingData before = varied_data();
  before.radio_model = model::model_vr580;
  before.record(150).rx_frequency = 450.0;
  const auto read = files::read_data_file(files::data_file_bytes(model::ProgrammingData{}), before);
  ASSERT_EQ(read.outcome, ReadOutcome::complete);
  model::ProgrammingData expected;
  expected.common.ani_code = "";
  EXPECT_EQ(read.data, expected);
}

// A header is accepted only for the two exact model words, compared case-sensitively. Extra
// characters, a lowercase word or an empty line each make the bytes not a data file.
TEST(DataFileReader, TheKv7700AndVr580HeadersAreAccepted) {
  const model::ProgrammingData d = varied_data();
  for (const char* header : {"MDX47100", "", "mdx4710", "vr580", "VR5800", "KV7700"}) {
    const auto read = files::read_data_file(with_line(d, 1, header), d);
    EXPECT_EQ(read.outcome, ReadOutcome::not_data_file) << header;
  }
  const struct {
    const char* header;
    int model;
  } accepted[] = {{"  MDX4710  ", model::model_kv7700},
                  {"\"MDX4710\"", model::model_kv7700},
                  {"MDX4710, saved today", model::model_kv7700},
                  {"VR580", model::model_vr580},
                  {" VR580 ", model::model_vr580}};
  model::ProgrammingData before = d;
  for (const auto& a : accepted) {
    // Starting from the other model means the checked model can only have come from the header
    // line.
    before.radio_model = a.model == model::model_vr580 ? model::model_kv7700 : model::model_vr580;
    const auto read = files::read_data_file(with_line(d, 1, a.header), before);
    EXPECT_EQ(read.outcome, ReadOutcome::complete) << a.header;
    EXPECT_EQ(read.data.radio_model, a.model) << a.header;
  }
  // Empty bytes have no header line, which counts as not a data file rather than an incomplete
  // one.
  EXPECT_EQ(files::read_data_file("", d).outcome, ReadOutcome::not_data_file);
}

// A VR580 save writes VR580 as its first line, and TX Low Power, set only here, must survive the
// round trip.
TEST(DataFileReader, AVr580FileSavedAndLoadedIsTheSameData) {
  model::ProgrammingData vr = varied_data();
  vr.radio_model = model::model_vr580;
  vr.record(3).tx_low_power = 2;
  const std::string bytes = files::data_file_bytes(vr);
  EXPECT_EQ(bytes.substr(0, 7), "VR580\r\n");
  const auto read = files::read_data_file(bytes, model::ProgrammingData{});
  ASSERT_EQ(read.outcome, ReadOutcome::complete);
  EXPECT_EQ(read.data, vr);
  EXPECT_EQ(files::data_file_bytes(read.data), bytes);
}

TEST(DataFileReader, ABandOtherThanUhfOrVhfIsRefusedNamingTheLine) {
  const model::ProgrammingData d = varied_data();
  const struct {
    const char* line;
    const char* told;
  } cases[] = {{" 3 ", "line 2 holds the band 3; it must be 1 (UHF) or 2 (VHF)"},
               {" 0 ", "line 2 holds the band 0; it must be 1 (UHF) or 2 (VHF)"},
               {"-1 ", "line 2 holds the band -1; it must be 1 (UHF) or 2 (VHF)"},
               {" 70000 ", "line 2 holds the band 70000; it must be 1 (UHF) or 2 (VHF)"},
               {"VHF", "line 2 holds the band VHF; it must be 1 (UHF) or 2 (VHF)"},
               {"  ", "line 2 holds no band; it must be 1 (UHF) or 2 (VHF)"}};
  // A refused file leaves the data passed in untouched, here the default.
  for (const auto& c : cases) {
    const auto read = files::read_data_file(with_line(d, 2, c.line), model::ProgrammingData{});
    EXPECT_EQ(read.outcome, ReadOutcome::invalid_band) << c.line;
    EXPECT_EQ(read.data, model::ProgrammingData{}) << c.line;
    EXPECT_EQ(files::invalid_band_text(read), c.told);
  }
  for (const char* band : {" 1 ", " 2 "})
    EXPECT_EQ(files::read_data_file(with_line(d, 2, band), d).outcome, ReadOutcome::complete);
}

TEST(DataFileReader, ImpossibleGroupLayoutsAreRefused) {
  struct Case {
    int line;  // 1-based line to replace
    const char* text;
  };
  const Case cases[] = {
      {5, " 0 "},  {5, " 10 "}, {5, "-1 "},
      {6, "-12 "}, {14, "-1 "}, {6, " 189 "},  // 189 + 12 = 201 channels with two groups in use
  };
  model::ProgrammingData d;
  d.group_count = 2;
  // A refused layout returns the data it was given, unchanged.
  for (const Case& c : cases) {
    const auto read = files::read_data_file(with_line(d, c.line, c.text), d);
    EXPECT_EQ(read.outcome, ReadOutcome::impossible_layout) << c.line << ": " << c.text;
    EXPECT_EQ(read.data, d);
  }
  // exactly 200 channels
  EXPECT_EQ(files::read_data_file(with_line(d, 6, " 188 "), d).outcome, ReadOutcome::incomplete);
}

// The emergency pair is dropped when the group is not one of the groups in use, or when the record
// lies outside that group's records. Examples are record 40 in group 3 and record 14 in group 1,
// not group 2.
TEST(DataFileReader, AnEmergencyChannelOutsideTheGroupsIsDroppedAndTheRestLoaded) {
  model::ProgrammingData d = varied_data();  // 3 groups: records 1-12, 13-32, 33-45
  const struct {
    int group, record;
  } cases[] = {{12, 14}, {2, 250}, {2, -1}, {-1, 14}, {4, 46},
               {9, 14},  {2, 40},  {1, 14}, {0, 14},  {2, 0}};
  for (const auto& c : cases) {
    const std::string bytes =
        with_lines(d, {{3, files::integer_line(c.group)}, {4, files::integer_line(c.record)}});
    const auto read = files::read_data_file(bytes, model::ProgrammingData{});
    EXPECT_EQ(read.outcome, ReadOutcome::complete) << c.group << "/" << c.record;
    ASSERT_TRUE(read.dropped_emergency.has_value()) << c.group << "/" << c.record;
    EXPECT_EQ(*read.dropped_emergency, (model::EmergencyDesignation{c.group, c.record}));
    // Dropping the pair also clears the marked record: its ANI/Emergency goes back to 1 and its
    // code to empty.
    model::ProgrammingData expected = d;
    expected.emergency_group = 0;
    expected.emergency_record = 0;
    expected.record(14).ani_emergency = 1;  // no channel stays marked as emergency
    expected.record(14).emergency_code = "";
    EXPECT_EQ(read.data, expected) << c.group << "/" << c.record;
  }
  // The first record of group 2 and the last record of group 3 sit on the edges and are kept.
  for (const auto& [group, record] : {std::pair{2, 14}, std::pair{2, 13}, std::pair{3, 45}}) {
    model::ProgrammingData fine = d;
    fine.emergency_group = static_cast<std::int16_t>(group);
    fine.emergency_record = static_cast<std::int16_t>(record);
    const auto read = files::read_data_file(files::data_file_bytes(fine), model::ProgrammingData{});
    EXPECT_FALSE(read.dropped_emergency.has_value()) << group << "/" << record;
    EXPECT_EQ(read.data, fine);
  }
}

// A file that stops early is read as far as it goes, with the outcome reported as incomplete.
TEST(DataFileReader, AShortFileLoadsAsFarAsItGoes) {
  const model::ProgrammingData saved = varied_data();
  const std::string bytes = files::data_file_bytes(saved);
  // Cut in the middle of the second channel block: rx and tx frequency of record 2 are there.
  auto lines = files::data_file_lines(saved);
  std::string cut;
  // The 33 lines before the channels, record 1's 14 lines and 2 lines of record 2 make 49. Every
  // record is cleared first, then filled from whatever lines exist.
  for (int i = 0; i < 33 + 14 + 2; ++i) cut += lines[static_cast<std::size_t>(i)] + "\r\n";
  model::ProgrammingData before;
  before.record(2).rx_tone_type = 4;  // cleared by the load although the file stops earlier
  const auto read = files::read_data_file(cut, before);
  EXPECT_EQ(read.outcome, ReadOutcome::incomplete);
  EXPECT_EQ(read.lines_present, 49);
  // With 45 channels the full file needs 33 + 14 * 45 = 663 lines.
  EXPECT_EQ(read.lines_expected, 33 + 14 * 45);
  EXPECT_EQ(read.data.common, saved.common);
  EXPECT_EQ(read.data.record(1), saved.record(1));
  EXPECT_EQ(read.data.record(2).rx_frequency, saved.record(2).rx_frequency);
  EXPECT_EQ(read.data.record(2).rx_tone_type, 1);
  EXPECT_TRUE(read.data.record(3).empty());

  // Only the header: the channel records are cleared, every other value stays.
  model::ProgrammingData old = varied_data();
  // A header with nothing after it clears the channel records but keeps the common data and the
  // layout from the data passed in.
  const auto header_only = files::read_data_file("MDX4710", old);
  EXPECT_EQ(header_only.outcome, ReadOutcome::incomplete);
  EXPECT_EQ(header_only.data.common, old.common);
  EXPECT_EQ(header_only.data.group_count, old.group_count);
  EXPECT_TRUE(header_only.data.record(1).empty());
}

// LF, CR and CRLF each end a line, and the last line may have no ending.
TEST(DataFileReader, LineEndsOfAnyKind) {
  const model::ProgrammingData saved = varied_data();
  std::string lf, cr;
  for (const auto& l : files::data_file_lines(saved)) lf += l + "\n", cr += l + "\r";
  EXPECT_EQ(files::read_data_file(lf, model::ProgrammingData{}).data, saved);
  EXPECT_EQ(files::read_data_file(cr, model::ProgrammingData{}).data, saved);
  const std::string crlf = files::data_file_bytes(saved);
  const auto unended =
      files::read_data_file(crlf.substr(0, crlf.size() - 2), model::ProgrammingData{});
  EXPECT_EQ(unended.outcome, ReadOutcome::complete) << "the last line needs no line end";
  EXPECT_EQ(unended.data, saved);
}

TEST(DataFileReader, ValuesThatAreNotNumbersOfTheirKind) {
  model::ProgrammingData d;
  auto lines = files::data_file_lines(d);
  lines[14] = " 70000 ";  // battery_save: does not fit 16 bits, keeps the previous value
  lines[15] = "abc";      // battery_save_on_time: no number reads as 0
  lines[16] = " 2.5 ";    // battery_save_off_time: rounded to even
  lines[19] = " 1" + std::string(400, '0') + " ";  // tx_time_out_time: beyond any double
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  model::ProgrammingData before;
  before.common.battery_save = 2;
  before.common.tx_time_out_time = 7.5;
  // A number that does not fit keeps the earlier value, text with no number reads as 0, and a .5
  // integer rounds to even.
  const auto read = files::read_data_file(bytes, before);
  EXPECT_EQ(read.outcome, ReadOutcome::complete);
  EXPECT_EQ(read.data.common.battery_save, 2);
  EXPECT_EQ(read.data.common.battery_save_on_time, 0);
  EXPECT_EQ(read.data.common.battery_save_off_time, 2);
  EXPECT_EQ(read.data.common.tx_time_out_time, 7.5);
}

// A real is read from the longest leading decimal number after blanks, with no exponent. A line
// with no number still yields 0.0.
TEST(DataFileLine, Numbers) {
  struct Case {
    const char* line;
    double value;
  };
  const Case cases[] = {
      {" 450.0125 ", 450.0125},
      {" .5 ", 0.5},
      {"-1 ", -1.0},
      {"+3", 3.0},
      {"   12abc", 12.0},
      {"7.", 7.0},
      {"1.2.3", 1.2},
      {"", 0.0},
      {"   ", 0.0},
      {"-", 0.0},
      {".", 0.0},
      {"x12", 0.0},
      {"1e5", 1.0},
      {" 1 2", 1.0},
      {"0012.50", 12.5},
      {"-.25,", -0.25},
  };
  for (const Case& c : cases) {
    const auto v = files::real_from_line(c.line);
    ASSERT_TRUE(v.has_value()) << c.line;
    EXPECT_EQ(*v, c.value) << c.line;
  }
  // Integers must fit 16 bits and round half to even: 1.5 gives 2 and 2.5 gives 2.
  EXPECT_EQ(files::integer_from_line(" 32767 "), 32767);
  EXPECT_EQ(files::integer_from_line("-32768"), -32768);
  EXPECT_FALSE(files::integer_from_line(" 32768 ").has_value());
  EXPECT_EQ(files::integer_from_line(" 1.5"), 2);
  EXPECT_EQ(files::integer_from_line(" 2.5"), 2);
}

// Text is trimmed of blanks and ends at a comma. A leading quote keeps everything up to the
// closing quote, commas and blanks included, or to the end of the line if there is none.
TEST(DataFileLine, Texts) {
  struct Case {
    const char* line;
    const char* text;
  };
  const Case cases[] = {
      {"  12AB  ", "12AB"},
      {"A,B", "A"},
      {"  \"A, B \" tail", "A, B "},
      {"\"open quote", "open quote"},
      {"    ", ""},
      {"", ""},
      {"AB  ,CD", "AB"},
      {"\"\"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(files::text_from_line(c.line), c.text) << c.line;
}

// A trailing line end adds no empty last line, while an empty line between two ends is kept.
TEST(DataFileLine, Split) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(files::split_lines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(files::split_lines("a\r\n"), (V{"a"}));
  EXPECT_EQ(files::split_lines("a\n\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(files::split_lines("\n\r"), (V{"", ""}));
  EXPECT_EQ(files::split_lines(""), V{});
}

}  // namespace
