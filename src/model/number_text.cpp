// SPDX-License-Identifier: GPL-3.0-or-later
// Number text form: integers and reals as the program writes them everywhere.
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace model {

std::string number_text(int value) {
  std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits;
}

std::string number_text(double value) {
  if (!std::isfinite(value)) return " 0";
  const bool negative = value < 0;
  // glibc prints the exact binary value in decimal. A double of binary exponent e (frexp)
  // is a 53-bit integer times 2^(e-53): its expansion ends within 53 - e places (1100 hold
  // the smallest), and printing no more than that keeps this fast. At least one place
  // keeps the decimal point in the text.
  int exponent = 0;
  std::frexp(value, &exponent);
  const int places = std::clamp(53 - exponent, 1, 1100);
  std::string exact(1500, '\0');
  int n = std::snprintf(exact.data(), exact.size(), "%.*f", places, std::fabs(value));
  exact.resize(static_cast<std::size_t>(n));
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1);
  int int_len = static_cast<int>(point);  // digits before the decimal point

  // Locate the first significant digit and round half up after 15 of them.
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return " 0";
  std::size_t cut = first + 15;
  if (cut < digits.size()) {
    bool up = digits[cut] >= '5';
    digits.resize(cut);
    for (std::size_t i = cut; up && i-- > 0;) {
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        up = false;
      }
    }
    if (up) {  // carried out of the leading digit: 999.99… became 1000.00…
      digits.insert(digits.begin(), '1');
      ++int_len;
    }
  }
  if (digits.size() < static_cast<std::size_t>(int_len)) digits.resize(int_len, '0');
  std::string int_part = digits.substr(0, static_cast<std::size_t>(int_len));
  std::string frac_part = digits.substr(static_cast<std::size_t>(int_len));
  int_part.erase(0, int_part.find_first_not_of('0'));
  frac_part.erase(frac_part.find_last_not_of('0') + 1);
  std::string text = int_part;
  if (!frac_part.empty()) text += "." + frac_part;
  if (text.empty()) return " 0";
  return (negative ? "-" : " ") + text;
}

}  // namespace model
