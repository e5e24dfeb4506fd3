// SPDX-License-Identifier: GPL-3.0-or-later
// Number text form: integers and reals as the program writes them everywhere.
#include "model/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

namespace model {

std::string number_text(int value) {
  std::string text;
  append_number_text(text, value);
  return text;
}

void append_number_text(std::string& out, int value) {
  char digits[16];
  const long magnitude = value < 0 ? -static_cast<long>(value) : value;
  const auto written = std::to_chars(std::begin(digits), std::end(digits), magnitude);
  out += value < 0 ? '-' : ' ';
  out.append(digits, written.ptr);
}

namespace {

using Wide = unsigned __int128;

constexpr Wide power_of_ten(int n) {
  Wide p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Any double through glibc's exact expansion: slow, but right for every magnitude.
std::string text_from_expansion(double value) {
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

// The same text from integer arithmetic, for magnitudes from 1e-4 to 1e15 (every frequency,
// time and count the program writes). The double is M 2^E exactly (M below 2^53, E
// negative here), so its first 16 significant digits are floor(M 10^k / 2^-E) for the k
// that puts them before the point, an exact 128-bit product and shift. At most 20 characters.
std::size_t text_from_digits(double value, char* out) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-4 && magnitude < 1e15)) return 0;
  // The bits of the double: 52 stored bits of M below the leading one, and E + 1075.
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const Wide mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - static_cast<int>(bits >> 52);  // 3 to 66 in this range
  static constexpr Wide first_of_16 = power_of_ten(15), past_16 = power_of_ten(16);
  // The decimal exponent of the leading digit, from the binary one and then made exact.
  int lead = ((52 - shift) * 78913) >> 18;  // floor((52 - shift) log10 2)
  Wide digits = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 15 - lead;
    if (k < 1 || k > 20) return 0;
    digits = (mantissa * power_of_ten(k)) >> shift;
    if (digits >= past_16) {
      ++lead;
    } else if (digits < first_of_16) {
      --lead;
    } else {
      break;
    }
  }
  if (digits < first_of_16 || digits >= past_16) return 0;
  // Rounded half up to 15 digits; a carry out of the leading digit adds one.
  auto kept = static_cast<std::uint64_t>(digits / 10) + (digits % 10 >= 5 ? 1 : 0);
  if (kept == 1'000'000'000'000'000) {
    kept /= 10;
    ++lead;
  }
  char significant[16];
  for (int i = 14; i >= 0; --i, kept /= 10) significant[i] = static_cast<char>('0' + kept % 10);
  int last = 14;  // the last significant digit that is not a trailing zero
  while (last > 0 && significant[last] == '0') --last;

  char* end = out;
  *end++ = value < 0 ? '-' : ' ';
  if (lead >= 0) {  // lead is 15 at most, after a carry: 1e15 and its zero
    end = std::copy(significant, significant + std::min(lead + 1, 15), end);
    if (lead == 15) *end++ = '0';
    if (last > lead) {
      *end++ = '.';
      end = std::copy(significant + lead + 1, significant + last + 1, end);
    }
  } else {  // lead is -1 to -4
    *end++ = '.';
    end = std::fill_n(end, -lead - 1, '0');
    end = std::copy(significant, significant + last + 1, end);
  }
  return static_cast<std::size_t>(end - out);
}

}  // namespace

std::string number_text(double value) {
  std::string text;
  append_number_text(text, value);
  return text;
}

void append_number_text(std::string& out, double value) {
  char digits[short_number_text_room];
  if (const std::size_t length = short_number_text(value, digits))
    out.append(digits, length);
  else
    out += std::isfinite(value) ? text_from_expansion(value) : " 0";
}

std::size_t short_number_text(double value, std::span<char, short_number_text_room> out) {
  return std::isfinite(value) ? text_from_digits(value, out.data()) : 0;
}

}  // namespace model
