// SPDX-License-Identifier: GPL-3.0-or-later
// Frequency texts of the CSV.
#include "exchange/megahertz_text.h"

#include <cmath>
#include <cstdio>

namespace exchange {

long long whole_hertz(double megahertz) {
  return std::llround(megahertz * 1e6);
}

std::string megahertz_text(long long hertz) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%06lld", hertz / 1000000, hertz % 1000000);
  return text;
}

MegahertzReading read_megahertz(std::string_view text) {
  MegahertzReading r;
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  const auto digits = [](std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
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
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%04lld", steps / 10000, steps % 10000);
  return text;
}

}  // namespace exchange
