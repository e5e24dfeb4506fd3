// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace model;

// The tone and code cards as printed for the technicians: rows of ten entries, each entry
// quoted with its blanks. Parsed here so that the program's tables are checked against an
// independent copy, entry by entry.
std::vector<std::string> quoted_entries(const char* card) {
  // Each entry runs from one quote to the next, with its blanks kept. The row numbers outside
  // quotes are not taken.
  std::vector<std::string> out;
  std::string s(card);
  for (std::size_t i = s.find('"'); i != std::string::npos; i = s.find('"', i + 1)) {
    std::size_t end = s.find('"', i + 1);
    out.push_back(s.substr(i + 1, end - i - 1));
    // Moving i to the closing quote makes the next search start after it, so a closing quote is
    // never read as an opening one.
    i = end;
  }
  return out;
}

// There are five rows of ten, so 50 tones; entry n stands at index n - 1.
const char* const ctcss_card = R"(
| 1 | " 67.0 " | " 69.4 " | " 71.9 " | " 74.4 " | " 77.0 " | " 79.7 " | " 82.5 " | " 85.4 " | " 88.5 " | " 91.5 " |
| 11 | " 94.8 " | " 97.4 " | " 100.0 " | " 103.5 " | " 107.2 " | " 110.9 " | " 114.8 " | " 118.8 " | " 123.0 " | " 127.3 " |
| 21 | " 131.8 " | " 136.5 " | " 141.3 " | " 146.2 " | " 151.4 " | " 156.7 " | " 159.8 " | " 162.2 " | " 165.5 " | " 167.9 " |
| 31 | " 171.3 " | " 173.8 " | " 177.3 " | " 179.9 " | " 183.5 " | " 186.2 " | " 189.9 " | " 192.8 " | " 196.6 " | " 199.5 " |
| 41 | " 203.5 " | " 206.5 " | " 210.7 " | " 218.1 " | " 225.7 " | " 229.1 " | " 233.6 " | " 241.8 " | " 250.3 " | " 254.1 " |
)";

// There are ten full rows and a last row of four, so 104 codes.
const char* const dcs_card = R"(
| 1 | " 23 " | " 25 " | " 26 " | " 31 " | " 32 " | " 36 " | " 43 " | " 47 " | " 51 " | " 53 " |
| 11 | " 54 " | " 65 " | " 71 " | " 72 " | " 73 " | " 74 " | " 114 " | " 115 " | " 116 " | " 122 " |
| 21 | " 125 " | " 131 " | " 132 " | " 134 " | " 143 " | " 145 " | " 152 " | " 155 " | " 156 " | " 162 " |
| 31 | " 165 " | " 172 " | " 174 " | " 205 " | " 212 " | " 223 " | " 225 " | " 226 " | " 243 " | " 244 " |
| 41 | " 245 " | " 246 " | " 251 " | " 252 " | " 255 " | " 261 " | " 263 " | " 265 " | " 266 " | " 271 " |
| 51 | " 274 " | " 306 " | " 311 " | " 315 " | " 325 " | " 331 " | " 332 " | " 343 " | " 346 " | " 351 " |
| 61 | " 356 " | " 364 " | " 365 " | " 371 " | " 411 " | " 412 " | " 413 " | " 423 " | " 431 " | " 432 " |
| 71 | " 445 " | " 446 " | " 452 " | " 454 " | " 455 " | " 462 " | " 464 " | " 465 " | " 466 " | " 503 " |
| 81 | " 506 " | " 516 " | " 523 " | " 526 " | " 532 " | " 546 " | " 565 " | " 606 " | " 612 " | " 624 " |
| 91 | " 627 " | " 631 " | " 632 " | " 654 " | " 662 " | " 664 " | " 703 " | " 712 " | " 723 " | " 731 " |
| 101 | " 732 " | " 734 " | " 743 " | " 754 " |
)";

TEST(ValueLists, CtcssTonesEntryByEntry) {
  const auto card = quoted_entries(ctcss_card);
  ASSERT_EQ(card.size(), 50u);
  for (int code = 1; code <= 50; ++code) {
    // Tone codes start at 1, so code is compared with card entry code - 1.
    EXPECT_EQ(ctcss_tone_text(code), card[static_cast<std::size_t>(code - 1)]) << code;
    EXPECT_EQ(choice_text(kind_ctcss_tone, code), card[static_cast<std::size_t>(code - 1)]);
  }
  EXPECT_EQ(ctcss_tone_text(2), " 69.4 ");
  EXPECT_EQ(ctcss_tone_text(27), " 159.8 ");
  // Codes outside 1 to 50 give empty text, both directly and through field_value_text.
  for (int code : {0, -1, 51, 32767}) {
    EXPECT_EQ(ctcss_tone_text(code), "") << code;
    EXPECT_EQ(field_value_text(kind_ctcss_tone, 7, code, 0.0), "") << code;
  }
}

TEST(ValueLists, DcsCodesEntryByEntryWithTheirOctalValues) {
  const auto card = quoted_entries(dcs_card);
  ASSERT_EQ(card.size(), 104u);
  int previous_value = 0;
  for (int code = 1; code <= 104; ++code) {
    const std::string& shown = card[static_cast<std::size_t>(code - 1)];
    EXPECT_EQ(dcs_code_text(code), shown) << code;
    EXPECT_EQ(choice_text(kind_dcs_code, code), shown);
    // The digits on the card are octal: " 23 " is DCS 023 = 2*8 + 3.
    const std::string digits = shown.substr(1, shown.size() - 2);
    int value = 0;
    for (char d : digits) {
      // Any digit of 8 or 9 stops the test, because the value below would be wrong.
      ASSERT_LT(d, '8') << "not an octal digit in " << shown;
      value = value * 8 + (d - '0');
    }
    EXPECT_EQ(dcs_octal_value(code), value) << code;
    EXPECT_EQ(dcs_code_of_octal_value(value), code);
    // Short codes are padded to three digits with zeros in front, e.g. "23" gives "023".
    EXPECT_EQ(dcs_code_digits(code), std::string(3 - digits.size(), '0') + digits);
    // Since the values strictly rise, each one belongs to a single code, so
    // dcs_code_of_octal_value can give back the one code.
    EXPECT_GT(value, previous_value) << "the list is in ascending order";
    previous_value = value;
  }
  // Code 1 is octal 023 = 2 * 8 + 3 = 19. Code 104 is octal 754 = 7 * 64 + 5 * 8 + 4 = 492.
  EXPECT_EQ(dcs_octal_value(1), 19);
  EXPECT_EQ(dcs_octal_value(104), 492);
  // Decimal 20 is octal 024, which is not on the card, so the result is 0.
  EXPECT_EQ(dcs_code_of_octal_value(20), 0);  // 024 is not on the list
  for (int code : {0, 105}) {
    EXPECT_EQ(dcs_code_text(code), "");
    EXPECT_EQ(dcs_octal_value(code), 0);
  }
}

// For several kinds, a code outside the listed ones gives the last text: off_on 0 gives ON,
// ani_transmit_timing 0 gives PTT ON/OFF, and priority 4 gives PRIORITY 2. dual_watch_pause 9
// gives Busy CH.
TEST(ValueLists, ChoiceTextsWithTheirAnyOtherCodeRules) {
  struct Case {
    int kind;
    int code;
    const char* text;
  } cases[] = {
      {kind_off_on, 1, " OFF "},
      {kind_off_on, 2, " ON "},
      {kind_off_on, 0, " ON "},
      {kind_dual_watch_pause, 1, " PRI. CH. "},
      {kind_dual_watch_pause, 2, " Busy CH. "},
      {kind_dual_watch_pause, 9, " Busy CH. "},
      {kind_disable_enable, 1, " DISABLE "},
      {kind_disable_enable, 2, " ENABLE "},
      {kind_ani_transmit_timing, 1, " ANI OFF "},
      {kind_ani_transmit_timing, 2, " PTT ON "},
      {kind_ani_transmit_timing, 3, " PTT OFF "},
      {kind_ani_transmit_timing, 4, " PTT ON/OFF "},
      {kind_ani_transmit_timing, 0, " PTT ON/OFF "},
      {kind_tone_type, tone_type_none, " NO TONE "},
      {kind_tone_type, tone_type_ctcss, " CTCSS "},
      {kind_tone_type, tone_type_dcs_invert, " DCS INVERT "},
      {kind_tone_type, tone_type_dcs_noninvert, " DCS NONINVERT "},
      {kind_tone_type, 7, " DCS NONINVERT "},
      {kind_no_yes, 1, " NO "},
      {kind_no_yes, 2, " YES "},
      {kind_ani_emergency, 1, " OFF "},
      {kind_ani_emergency, 2, " ANI "},
      {kind_ani_emergency, 3, " EMERGENCY "},
      {kind_ani_emergency, -5, " EMERGENCY "},
      {kind_lockout, 1, " OFF "},
      {kind_lockout, 2, " BUSY LOCK OUT "},
      {kind_lockout, 3, " TONE BUSY LOCK OUT "},
      {kind_priority, 1, " OFF "},
      {kind_priority, 2, " PRIORITY 1 "},
      {kind_priority, 3, " PRIORITY 2 "},
      {kind_priority, 4, " PRIORITY 2 "},
      {kind_arrow, 1, " -> "},
      {kind_arrow, 0, " -> "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(choice_text(c.kind, c.code), c.text) << "kind " << c.kind << " code " << c.code;
}

TEST(ValueLists, NumberKindsFollowTheNumberFormAndTheWidth) {
  // The number text is followed by one blank; whole numbers keep their sign position, so -3 gives
  // "-3 ".
  EXPECT_EQ(field_value_text(kind_whole_number, 4, 500, 0.0), " 500 ");
  EXPECT_EQ(field_value_text(kind_whole_number, 4, -3, 0.0), "-3 ");
  EXPECT_EQ(field_value_text(kind_real_number, 4, 0, 2.4), " 2.4 ");
  EXPECT_EQ(field_value_text(kind_real_number, 4, 0, 0.6), " .6 ");
  // The number text " 24.8" is cut to the width of 4, leaving " 24.", and the blank is then added.
  EXPECT_EQ(field_value_text(kind_real_number, 4, 0, 24.8), " 24. ");
  // 10.0 is printed with no point, as number_text prints it.
  EXPECT_EQ(field_value_text(kind_real_number, 4, 0, 10.0), " 10 ");
  // Below 1 one place less: .625 keeps " .6".
  EXPECT_EQ(field_value_text(kind_real_number, 4, 0, 0.625), " .6 ");
  EXPECT_EQ(field_value_text(kind_real_number, 5, 0, 0.999), " .999 ");
  // Choice kinds ignore the width and give their list text.
  EXPECT_EQ(field_value_text(kind_off_on, 3, 2, 0.0), " ON ");
}

// Up from the last code goes to 1, and down from 1 goes to the count. A code above the count goes
// to 1 when stepped up, but only one lower when stepped down (9 gives 8). Down from 0 gives the
// count.
TEST(ValueLists, StepChoiceWrapsBothWays) {
  constexpr auto up = StepDirection::up;
  constexpr auto down = StepDirection::down;
  struct Case {
    StepDirection direction;
    std::int16_t code;
    int count;
    std::int16_t expected;
  } cases[] = {
      {up, 50, ctcss_tone_count, 1},  {up, 49, ctcss_tone_count, 50},
      {down, 1, dcs_code_count, 104}, {down, 104, dcs_code_count, 103},
      {down, 1, tone_type_count, 4},  {up, 4, tone_type_count, 1},
      {up, 1, lockout_count, 2},      {down, 3, priority_count, 2},
      {up, 0, lockout_count, 1},      {down, 0, lockout_count, 3},
      {up, 9, lockout_count, 1},      {down, 9, lockout_count, 8},
  };
  for (const auto& c : cases) {
    std::int16_t code = c.code;
    step_choice(c.direction, code, c.count);
    EXPECT_EQ(code, c.expected) << (c.direction == StepDirection::up ? "up" : "down") << " from "
                                << c.code;
  }
}

}  // namespace
