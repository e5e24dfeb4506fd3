// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping rules of the common data values.
#include "common/value_steps.h"

#include <cmath>

namespace common {

double step_value(double value, StepDirection direction, const StepRule& rule) {
  double result = direction == StepDirection::up ? value + rule.step : value - rule.step;
  if (rule.tenths) result = std::round(result * 10.0) / 10.0;
  if (result < rule.wrap_below) return rule.highest;
  if (result > rule.highest) return rule.lowest;
  return result;
}

namespace {

constexpr int highest_tone_level = 1200;

// Doubling and halving walk the levels 40, 80, 160, 300, 600, 1200; 300 is not a power
// of two, so its neighbours are fixed up by hand.
int step_tone(int value, StepDirection direction, int lowest) {
  if (direction == StepDirection::up) {
    int result = value * 2;
    if (result == 320) result = 300;
    return result > highest_tone_level ? lowest : result;
  }
  // Half of an odd value stored elsewhere is a tie: it goes to the even neighbour.
  int result = static_cast<int>(std::nearbyint(value / 2.0));
  if (result == 150) result = 160;
  return result < lowest ? highest_tone_level : result;
}

}  // namespace

int step_tone_on(int tone_on, StepDirection direction) {
  return step_tone(tone_on, direction, 80);
}

int step_tone_off(int tone_off, StepDirection direction) {
  return step_tone(tone_off, direction, 40);
}

int tone_off_matching(int tone_on, int tone_off) {
  // clang-format off
  switch (tone_on) {
    case 80: return tone_off > 80 ? 40 : tone_off;
    case 160: return tone_off < 80 || tone_off > 160 ? 80 : tone_off;
    case 300: return tone_off < 160 || tone_off > 300 ? 160 : tone_off;
    case 600: return tone_off < 300 || tone_off > 600 ? 300 : tone_off;
    case 1200: return tone_off < 600 ? 600 : tone_off;
    default: return tone_off;
  }
  // clang-format on
}

int tone_on_matching(int tone_off, int tone_on) {
  // clang-format off
  switch (tone_off) {
    case 40: return 80;
    case 80: return tone_on > 160 ? 80 : tone_on;
    case 160: return tone_on < 160 || tone_on > 300 ? 160 : tone_on;
    case 300: return tone_on < 300 || tone_on > 600 ? 300 : tone_on;
    case 600: return tone_on < 600 ? 600 : tone_on;
    case 1200: return 1200;
    default: return tone_on;
  }
  // clang-format on
}

}  // namespace common
