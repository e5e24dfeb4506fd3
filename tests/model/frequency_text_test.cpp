// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/frequency_text.h"

#include <gtest/gtest.h>

namespace {

using namespace model;

// Values below 100, negative ones and exactly 100.0 all give "000.0000", while 100.5 is printed.
// The other cases round to four places, such as 149.99999999 to "150.0000" and 450.00625 to
// "450.0062".
TEST(FormatFrequency, TextsOfStoredFrequencies) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {450.0125, "450.0125"},  {0.0, "000.0000"},      {149.99999999, "150.0000"},
      {450.00999, "450.0100"}, {146.5201, "146.5200"}, {152.8, "152.8000"},
      {100.0, "000.0000"},     {100.5, "100.5000"},    {450.0001, "450.0000"},
      {-450.0, "000.0000"},    {99.9999, "000.0000"},  {146.52, "146.5200"},
      {450.0, "450.0000"},     {173.9999, "174.0000"}, {401.0999, "401.1000"},
      {160.1299, "160.1300"},  {160.1239, "160.1240"}, {450.00625, "450.0062"},
      {402.0, "402.0000"},     {511.9875, "511.9875"}, {138.00001, "138.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_frequency(c.value), c.text) << c.value;
}

// Leading blanks are skipped, and reading stops at the first character that cannot continue the
// number. For example, "152.8.5" gives 152.8, "12A3" gives 12 and "1 2" gives 1. Empty text,
// underscores and "-5" all give 0.
TEST(FrequencyValue, ReadsLikeTheOldDecimalReader) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"450.0125", 450.0125}, {"  146.52", 146.52}, {"", 0.0},    {"   ", 0.0},
      {"___.____", 0.0},      {"450.0___", 450.0},  {"0.0", 0.0}, {"152.8.5", 152.8},
      {"12A3", 12.0},         {".5", 0.5},          {"7.", 7.0},  {"-5", 0.0},
      {"000.0000", 0.0},      {"1 2", 1.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(frequency_value(c.text), c.value) << c.text;
}

// The result is 1 when a text is out of range. Band 1 takes 402 to 512 and band 2 takes 138 to
// 175, both ends included. "000.0000" and empty text give 0 in band 1.
TEST(FrequencyRange, BothBandsWithTheirEndsIncluded) {
  struct Case {
    const char* text;
    int band;
    int out;
  } cases[] = {
      {"401.9999", 1, 1}, {"402.0000", 1, 0}, {"512.0000", 1, 0}, {"512.0001", 1, 1},
      {"000.0000", 1, 0}, {"", 1, 0},         {"137.9999", 2, 1}, {"138.0000", 2, 0},
      {"175.0000", 2, 0}, {"176.0000", 2, 1}, {"450.0000", 2, 1}, {"146.5200", 1, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frequency_out_of_range(c.text, c.band), c.out) << c.text << " band " << c.band;
  EXPECT_EQ(band_range_text(1), "[402-512]");
  EXPECT_EQ(band_range_text(2), "[138-175]");
}

TEST(CharacterChecks, TagsAndCodes) {
  // A result of 0 means every character is accepted. Otherwise the result is the 1-based position
  // of the bad character, e.g. 2 for "." in "A.B ".
  EXPECT_EQ(alphabet_has_bad_char("A*# "), 0);
  EXPECT_EQ(alphabet_has_bad_char("XYZ9"), 0);
  EXPECT_EQ(alphabet_has_bad_char("A.B "), 2);
  // Searched for mark by mark: "!" is looked for before ".", wherever it stands.
  EXPECT_EQ(alphabet_has_bad_char(".A!"), 3);
  for (char bad : std::string("!$%^&_[]{}'.`~|"))
    EXPECT_NE(alphabet_has_bad_char(std::string("A") + bad), 0) << bad;

  EXPECT_EQ(code_has_bad_char("0123456789ABCD*#"), 0);
  // "E" stands at position 3. Only the digits, A to D, "*", "#" and blanks pass.
  EXPECT_EQ(code_has_bad_char("12E4"), 3);
  EXPECT_NE(code_has_bad_char("Z"), 0);
  // The "." at position 2 loses to the "E" at 3, because letters are searched before marks.
  EXPECT_EQ(code_has_bad_char("1.E"), 3);  // letters first, then the marks
  EXPECT_EQ(code_has_bad_char("   "), 0);
  for (char bad : std::string("EFGHIJKLMNOPQRSTUVWXYZ!$%^&_[]{}'.`~|"))
    EXPECT_NE(code_has_bad_char(std::string("1") + bad), 0) << bad;
}

}  // namespace
