// SPDX-License-Identifier: GPL-3.0-or-later
// Frequency texts of the CSV.
#include "exchange/megahertz_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace exchange {

long long whole_hertz(double megahertz) {
  return std::llround(megahertz * 1e6);
}

namespace {

// `value` / `scale` and the remainder in `places` digits, as printf's "%lld.%0<places>lld"
// writes them; `scale` is 10 to the power of `places`.
std::string fixed_point_text(long long value, int places, long long scale) {
  char text[48];
  if (value < 0) {  // a remainder with its own sign: printf's way
    std::snprintf(text, sizeof text, "%lld.%0*lld", value / scale, places, value % scale);
    return text;
  }
  char* end = std::to_chars(text, text + 24, value / scale).ptr;
  *end++ = '.';
  long long fraction = value % scale;
  for (int i = places - 1; i >= 0; --i) {
    end[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  return std::string(text, end + places);
}

}  // namespace

std::string megahertz_text(long long hertz) {
  return fixed_point_text(hertz, 6, 1000000);
}

MegahertzReading read_megahertz(std::string_view text) {
  MegahertzReading r;
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  const auto digits = [](std::string_view s) {
    for (const char c : s)
      if (c < '0' || c > '9') return false;
    return true;
  };
  // Seven digits before the point are more megahertz than any radio; they stay unread.
  if (whole.size() + fraction.size() == 0 || whole.size() > 6 || !digits(whole) ||
      !digits(fraction))
    return r;
  r.number = true;
  for (const char c : whole) r.steps = r.steps * 10 + (c - '0');
  for (std::size_t i = 0; i < 4; ++i)
    r.steps = r.steps * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  r.finer =
      fraction.size() > 4 && fraction.substr(4).find_first_not_of('0') != std::string_view::npos;
  return r;
}

std::string steps_text(long long steps) {
  return fixed_point_text(steps, 4, 10000);
}

double steps_megahertz(long long steps) {
  // Both are the exact quotient rounded once to the nearest double.
  return static_cast<double>(steps) / 10000.0;
}

}  // namespace exchange
