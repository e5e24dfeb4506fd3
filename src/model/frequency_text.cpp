// SPDX-License-Identifier: GPL-3.0-or-later
// Frequency texts and the character checks of tags and codes.
#include "model/frequency_text.h"

#include <charconv>
#include <cstdint>

#include "model/number_text.h"
#include "model/programming_data.h"

namespace model {

namespace {

// The fraction digits as a number plus one, written back with `digits` places.
std::string carried(std::string_view digits) {
  int value = 0;
  for (char d : digits) value = value * 10 + (d - '0');
  std::string out = std::to_string(value + 1);
  return std::string(digits.size() > out.size() ? digits.size() - out.size() : 0, '0') + out;
}

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Ten to the powers 0 to 22, every one an exact double.
constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::string_view bad_marks = "!$%^&_[]{}'.`~|";

// The 1-based position of the first of `wanted`, in that order, that `text` holds; 0 for
// none. One pass: a character earlier in `wanted` than the one found so far takes its place.
int first_of(std::string_view text, std::string_view wanted) {
  std::size_t best = wanted.size();
  int at = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t rank = wanted.find(text[i]);
    if (rank < best) {
      best = rank;
      at = static_cast<int>(i) + 1;
    }
  }
  return at;
}

}  // namespace

std::string format_frequency(double value) {
  if (!(value > 100.0)) return "000.0000";
  std::string whole = model::number_text(value);
  std::string fraction = "0000";
  if (const std::size_t point = whole.find('.'); point != std::string::npos) {
    fraction = whole.substr(point + 1, 4);
    fraction.resize(4, '0');
    whole.resize(point);
  }
  // Reals keep a trace of their binary form in the last places (.00999 for .01): round it
  // away. The digits before the trailing nines are never all nines, so no carry spills over.
  if (fraction == "9999") {
    whole = std::to_string(std::stol(whole) + 1);
    fraction = "0000";
  } else if (ends_with(fraction, "999")) {
    fraction = carried(fraction.substr(0, 1)) + "000";
  } else if (ends_with(fraction, "99")) {
    fraction = carried(fraction.substr(0, 2)) + "00";
  } else if (ends_with(fraction, "9")) {
    fraction = carried(fraction.substr(0, 3)) + "0";
  } else if (ends_with(fraction, "1")) {
    fraction.back() = '0';
  }
  std::string text = whole + "." + fraction;
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

double frequency_value(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && text[first] == ' ') ++first;
  // The number is the run of digits and at most one point that follows the blanks; its
  // digits are gathered as a whole number on the way.
  std::size_t end = first;
  bool point = false;
  std::uint64_t whole = 0;
  int digits = 0, after_point = 0;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c >= '0' && c <= '9') {
      whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
      after_point += point ? 1 : 0;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return 0.0;
  // Up to 15 digits, 22 at most after the point (every frequency field): the whole number and
  // the power of ten are both exact doubles, and their quotient, rounded once, is the very
  // value std::from_chars reads, the nearest double.
  if (digits <= 15 && after_point <= 22)
    return static_cast<double>(whole) / powers_of_ten[after_point];
  double value = 0.0;
  std::from_chars(text.data() + first, text.data() + end, value);
  return value;
}

std::string_view band_range_text(int band) {
  return band == model::band_uhf ? "[402-512]" : "[138-175]";
}

int frequency_out_of_range(std::string_view text, int band) {
  return megahertz_out_of_range(frequency_value(text), band);
}

int megahertz_out_of_range(double v, int band) {
  if (v == 0.0) return 0;
  if (band == model::band_uhf) return v < 402 || v > 512 ? 1 : 0;
  return v < 138 || v > 175 ? 1 : 0;
}

int alphabet_has_bad_char(std::string_view text) {
  return first_of(text, bad_marks);
}

int code_has_bad_char(std::string_view text) {
  if (int at = first_of(text, "EFGHIJKLMNOPQRSTUVWXYZ")) return at;
  return first_of(text, bad_marks);
}

}  // namespace model
