// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// The rule of the header applied to glibc's exact expansion in exponent form: 15 digits,
// rounded half up on the 16th.
std::string expanded_text(double value) {
  if (!std::isfinite(value) || value == 0.0) return " 0";
  int exponent = 0;
  std::frexp(value, &exponent);
  // Enough places for every digit: those after the point and those of the whole part.
  const int places = std::clamp(53 - exponent, 0, 1100) + std::max(exponent, 0) / 3 + 20;
  std::string text(1200, '\0');
  text.resize(static_cast<std::size_t>(
      std::snprintf(text.data(), text.size(), "%.*e", places, std::fabs(value))));
  std::string digits = text.substr(0, 1) + text.substr(2, 14);  // d.ddd...e+XX
  int lead = std::stoi(text.substr(text.find('e') + 1));
  if (text[16] >= '5') {
    int i = 14;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
      digits[static_cast<std::size_t>(i)] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++lead;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string whole, fraction;
  if (lead < 0) {
    fraction = std::string(static_cast<std::size_t>(-lead - 1), '0') + digits;
  } else {
    digits.resize(std::max(digits.size(), static_cast<std::size_t>(lead) + 1), '0');
    whole = digits.substr(0, static_cast<std::size_t>(lead) + 1);
    fraction = digits.substr(static_cast<std::size_t>(lead) + 1);
  }
  return (value < 0 ? "-" : " ") + whole + (fraction.empty() ? "" : "." + fraction);
}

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

TEST(NumberText, RealsOfAnyBitsAndOfEveryGridMatchTheExactExpansion) {
  std::mt19937_64 rng(4710);
  const auto check = [](double v) { ASSERT_EQ(model::number_text(v), expanded_text(v)) << v; };
  for (int n = 0; n < 20'000; ++n) {
    const std::uint64_t bits = rng();
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    check(v);
  }
  std::uniform_real_distribution<double> frequency(-1100.0, 1100.0);
  for (int n = 0; n < 50'000; ++n) check(frequency(rng));
  for (long k = 0; k < 50'000; ++k) {
    check(static_cast<double>(k) / 10000.0 + 138.0);  // frequencies as the editor holds them
    check(static_cast<double>(k) * 0.1);
    check(static_cast<double>(k) / 7.0);
  }
  // Next to powers of ten, where the leading digit changes.
  for (int e = -6; e <= 16; ++e) {
    const double p = std::pow(10.0, e);
    for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300),
                           p * 9.999999999999999, p * 9.99999999999995, p * 0.99999999999999995})
      check(v), check(-v);
  }
}

}  // namespace
