// SPDX-License-Identifier: GPL-3.0-or-later
// Numbering a fleet's ANI codes with the digits 1 to 9, and a code put into the data set.
#include "transfer/ani_numbering.h"

#include <gtest/gtest.h>

#include "transfer/radio_image.h"

namespace transfer {
namespace {

// Codes count in base nine with the digits 1 to 9: the trailing 9 of "119" becomes 1 and carries,
// giving "121", and "199" gives "211". A code of all nines has no next code of the same width, so
// the result is nullopt rather than a longer code, even at 32 digits, the longest width accepted
// below.
TEST(AniNumbering, TheNextCodeSkipsEveryCodeWithAZeroAndKeepsTheWidth) {
  struct Case {
    std::string code;
    std::optional<std::string> next;
  };
  const Case cases[] = {
      {"111", "112"},
      {"118", "119"},
      {"119", "121"},
      {"199", "211"},
      {"899", "911"},
      {"998", "999"},
      {"999", std::nullopt},
      {"9", std::nullopt},
      {"1", "2"},
      {"1299", "1311"},
      {std::string(32, '9'), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(next_ani_code(c.code), c.next) << c.code;
}

TEST(AniNumbering, TheCodesOfAFleet) {
  EXPECT_EQ(ani_codes("117", 5).value(),
            (std::vector<std::string>{"117", "118", "119", "121", "122"}));
  EXPECT_EQ(ani_codes("5", 1).value(), std::vector<std::string>{"5"});
  // The 729 codes of three digits, then no more.
  const auto all = ani_codes("111", 729);
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(all.value().back(), "999");
  // From "995" only 995 to 999 remain, which is five codes, so the sixth radio gets none; the
  // failure names that radio and the last code handed out.
  const auto outgrown = ani_codes("995", 6);
  ASSERT_FALSE(outgrown.ok());
  EXPECT_TRUE(outgrown.failure().outgrown);
  EXPECT_EQ(outgrown.failure().radio, 6);
  EXPECT_EQ(outgrown.failure().last, "999");
}

// The first code is refused before any counting: a leading blank counts as not a digit, and 33
// digits are one more than the 32 still accepted.
TEST(AniNumbering, AFirstCodeThatCannotBeCountedIsRefused) {
  struct Case {
    std::string code;
    AniCodeFault fault;
  };
  const Case cases[] = {
      {"", AniCodeFault::empty},          {"101", AniCodeFault::has_zero},
      {"12A", AniCodeFault::not_a_digit}, {"12*", AniCodeFault::not_a_digit},
      {" 12", AniCodeFault::not_a_digit}, {std::string(33, '1'), AniCodeFault::too_long},
  };
  for (const Case& c : cases) {
    const auto codes = ani_codes(c.code, 3);
    ASSERT_FALSE(codes.ok()) << c.code;
    EXPECT_FALSE(codes.failure().outgrown);
    EXPECT_EQ(codes.failure().fault, c.fault) << c.code;
  }
  EXPECT_TRUE(ani_codes(std::string(32, '1'), 2).ok());
}

// DTMF and ANI transmit timing are both 2, which counts as on here because setting either to 1 is
// refused below; the code "999" is already present so that with_ani_code visibly replaces it.
model::ProgrammingData ani_data() {
  model::ProgrammingData data;
  data.group_count = 1;
  data.channels_per_group[1] = 2;
  data.record(1).rx_frequency = 450.0125;
  data.record(1).tx_frequency = 450.0125;
  data.common.dtmf = 2;
  data.common.ani_transmit_timing = 2;
  data.common.ani_code = "999";
  return data;
}

// The code goes where the DTMF window puts it: the image holds its digits in record 41 and
// its length in record 51.
TEST(AniNumbering, TheCodeGoesIntoTheDataAsTheDtmfWindowStoresIt) {
  const auto coded = with_ani_code(ani_data(), "1234");
  ASSERT_TRUE(coded.ok());
  EXPECT_EQ(coded.value().common.ani_code, "1234");
  model::ProgrammingData expected = ani_data();
  expected.common.ani_code = "1234";
  EXPECT_EQ(coded.value(), expected);
  // The digits are stored as their values, not as characters, and a 0 follows the last digit.
  const RadioImage image = build_radio_image(coded.value(), 6.25);
  EXPECT_EQ(image.record(41)[0], 1);
  EXPECT_EQ(image.record(41)[3], 4);
  EXPECT_EQ(image.record(41)[4], 0);
  EXPECT_EQ(image.record(51)[10], 4);
}

// Each of the three faults refuses the code. A code containing a zero is reported as bad_code, and
// the reason is kept in code_fault.
TEST(AniNumbering, NoCodeGoesIntoDataThatSendsNone) {
  model::ProgrammingData data = ani_data();
  data.common.dtmf = 1;
  EXPECT_EQ(with_ani_code(data, "111").failure().fault, AniDataFault::dtmf_off);
  data = ani_data();
  data.common.ani_transmit_timing = 1;
  EXPECT_EQ(with_ani_code(data, "111").failure().fault, AniDataFault::ani_timing_off);
  const auto zero = with_ani_code(ani_data(), "110");
  EXPECT_EQ(zero.failure().fault, AniDataFault::bad_code);
  EXPECT_EQ(zero.failure().code_fault, AniCodeFault::has_zero);
}

// channels_per_group[1] = 2 places only records 1 and 2 in the groups, so record 3 is ignored even
// when set to 2. The value 3 means emergency, so only a grouped record set to 2 sends the code.
TEST(AniNumbering, AChannelSendsTheCodeOnlyWhenSetToAniInTheGroups) {
  model::ProgrammingData data = ani_data();
  EXPECT_FALSE(some_channel_sends_ani(data));
  data.record(3).rx_frequency = 450.05;  // beyond the groups
  data.record(3).ani_emergency = 2;
  EXPECT_FALSE(some_channel_sends_ani(data));
  data.record(1).ani_emergency = 3;  // emergency, not ANI
  EXPECT_FALSE(some_channel_sends_ani(data));
  data.record(1).ani_emergency = 2;
  EXPECT_TRUE(some_channel_sends_ani(data));
}

}  // namespace
}  // namespace transfer
