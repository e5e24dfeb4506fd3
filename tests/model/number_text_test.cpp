// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberText, Integers) {
  EXPECT_EQ(model::number_text(0), " 0");
  EXPECT_EQ(model::number_text(12), " 12");
  EXPECT_EQ(model::number_text(-1), "-1");
  EXPECT_EQ(model::number_text(-32768), "-32768");
}

TEST(NumberText, Reals) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.5, " .5"},
      {10.0, " 10"},
      {0.0, " 0"},
      {450.0125, " 450.0125"},
      {2.4, " 2.4"},
      {0.2 + 0.1, " .3"},
      {149.99999999, " 149.99999999"},
      {-0.5, "-.5"},
      {999.9999999999999, " 1000"},  // 16 nines: rounds up into a new leading digit
      {146.52, " 146.52"},
      {0.001, " .001"},
  };
  for (const auto& c : cases) EXPECT_EQ(model::number_text(c.value), c.text) << c.value;
}

TEST(NumberText, RealsOfEveryMagnitudeRoundOnTheirExactDigits) {
  EXPECT_EQ(model::number_text(123.456789012345678), " 123.456789012346");
  EXPECT_EQ(model::number_text(1e-20), " .00000000000000000001");
  EXPECT_EQ(model::number_text(2.5e-10), " .00000000025");
  EXPECT_EQ(model::number_text(1e20), " 100000000000000000000");
  EXPECT_EQ(model::number_text(9007199254740993.0), " 9007199254740990");  // 2^53: no fraction
  EXPECT_EQ(model::number_text(-1.4444444444444445e110), "-144444444444444" + std::string(96, '0'));
  // The smallest double: 323 zeros after the point, then 15 digits rounded half up.
  EXPECT_EQ(model::number_text(5e-324), " ." + std::string(323, '0') + "494065645841247");
}

}  // namespace
