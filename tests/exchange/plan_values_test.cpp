// SPDX-License-Identifier: GPL-3.0-or-later
// The values of published plans in the radio's terms: names as tags, powers as levels, and
// text saved in UTF-8 or Latin-1.
#include <gtest/gtest.h>

#include "exchange/channel_tag.h"
#include "exchange/power_column.h"
#include "exchange/text_encoding.h"

namespace exchange {
namespace {

// A tag holds at most three upper-case characters. The name's final digits, up to two, are kept,
// and the front of the name fills what is left: "FRS 1" gives FR1, "FRS 12" gives F12 and "K123"
// gives K23. Spaces, dashes, dots and slashes are dropped while * and # stay, and a name of only
// blanks gives an empty tag.
TEST(ChannelTag, NamesAreShortenedSoThatTheirChannelNumberStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"FRS 1", "FR1"},       {"FRS 12", "F12"}, {"GMRS 15", "G15"}, {"Marine 16", "M16"},
      {"CADY11", "C11"},      {"NOAA", "NOA"},   {"WX1", "WX1"},     {"gt2", "GT2"},
      {"MVHF K01", "M01"},    {"K123", "K23"},   {"1234", "134"},    {"P-1", "P1"},
      {"a.b/c d", "ABC"},     {"*#9", "*#9"},    {"", ""},           {"  ", ""},
      {"Kanal Süd 3", "KA3"}, {"Ch. 5", "CH5"},  {"PMR 8", "PM8"},   {"Repeater", "REP"},
  };
  for (const auto& [name, tag] : cases) EXPECT_EQ(tag_of_name(name), tag) << name;
}

// Watts below 3 are low (2.9W is low, 3W is not), and so are mW values, bare numbers and the
// labels low and L. An empty cell or High reads as not low. Unknown words, a lone unit, and
// negative, kW or exponent values are refused.
TEST(PowerColumn, WattsNearerOneThanFiveAreTheLowLevel) {
  struct Case {
    const char* text;
    bool low;
  };
  const Case cases[] = {
      {"0.5W", true}, {"1.0W", true},    {"2.0W", true},  {"2.9W", true},
      {"3W", false},  {"4.0W", false},   {"5W", false},   {"50W", false},
      {"", false},    {"High", false},   {"low", true},   {"L", true},
      {"h", false},   {" 1.5 W ", true}, {"500mW", true}, {"2", true},
  };
  for (const Case& c : cases) {
    const std::optional<PowerReading> p = read_power(c.text);
    ASSERT_TRUE(p) << c.text;
    EXPECT_EQ(p->low, c.low) << c.text;
  }
  EXPECT_EQ(read_power("0.5W")->watts, 0.5);
  // A label gives only the level, with no watts.
  EXPECT_FALSE(read_power("Low")->watts);
  for (const char* none : {"strong", "W", "-1W", "5 kW", "1e3W", "Med"})
    EXPECT_FALSE(read_power(none)) << none;
  // The two written values fall on either side of the 3W line, so each reads back as the level it
  // came from.
  EXPECT_EQ(power_column_text(true), "1.0W");
  EXPECT_EQ(power_column_text(false), "5.0W");
}

// Valid UTF-8, four-byte sequences included, passes unchanged. Otherwise each byte is taken as one
// Latin-1 character and written in its UTF-8 form, so no malformed sequence is partly kept.
TEST(TextEncoding, Utf8StaysAndOtherBytesAreReadAsLatin1) {
  EXPECT_EQ(utf8_text("Kanal S\xC3\xBC"
                      "d"),
            "Kanal S\xC3\xBC"
            "d");
  EXPECT_EQ(utf8_text("Kanal S\xFC"
                      "d"),
            "Kanal S\xC3\xBC"
            "d");
  // A lead byte without its continuation, an overlong form and a surrogate are no UTF-8.
  EXPECT_EQ(utf8_text("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(utf8_text("\xC0\xAF"), "\xC3\x80\xC2\xAF");
  EXPECT_EQ(utf8_text("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xC2\x80");
  EXPECT_EQ(utf8_text("\xF0\x9F\x93\xBB radio"), "\xF0\x9F\x93\xBB radio");
}

}  // namespace
}  // namespace exchange
