// SPDX-License-Identifier: GPL-3.0-or-later
// Power in the CSV.
#include "exchange/power_column.h"

#include <charconv>
#include <cmath>

#include "exchange/cell_text.h"

namespace exchange {

namespace {

// Maps a Power cell to the radio's low or high level and back. High and Low words map directly; a
// number in W or mW becomes watts and takes whichever of these two powers it lies nearer.
constexpr double low_watts = 1.0;
constexpr double high_watts = 5.0;

// A decimal number without sign or exponent, "2", "0.5" or ".5".
std::optional<double> plain_number(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos ||
      text.find_first_of("0123456789") == std::string_view::npos)
    return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<PowerReading> read_power(std::string_view text) {
  const std::string power = upper_case(trimmed(text));
  // An empty cell is CHIRP's default, the highest level.
  if (power.empty() || power == "HIGH" || power == "H") return PowerReading{false, {}};
  if (power == "LOW" || power == "L") return PowerReading{true, {}};
  std::string_view number = power;
  double scale = 1.0;
  // Checked before W, since the upper-cased "mW" also ends in W.
  if (number.ends_with("MW")) {
    number.remove_suffix(2);
    scale = 0.001;
  } else if (number.ends_with("W")) {
    number.remove_suffix(1);
  }
  const std::optional<double> value = plain_number(trimmed(number));
  if (!value) return std::nullopt;
  const double watts = *value * scale;
  // A tie such as 3 W is not nearer 1 W, so it counts as high; "2500mW" is 2.5 W, 1.5 from 1 W and
  // 2.5 from 5 W, so low.
  return PowerReading{std::abs(watts - low_watts) < std::abs(watts - high_watts), watts};
}

std::string power_column_text(bool low_power) {
  return low_power ? "1.0W" : "5.0W";
}

}  // namespace exchange
