// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search that walks the fractions near a frequency, held to the scan of every
// divider: worked cases, many frequencies of each band in both directions on the 100 Hz grid
// and off it, the frequencies where dividers tie (the lowest must win) or where an error of
// exactly a half rounds to even, and the frequencies left to the scan. The question a reading
// asks, whether a divider is a frequency's, gets the search's answer for each of them.
#include "transfer/reference_divider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "support/divider_scan.h"
#include "transfer/synthesizer.h"

namespace transfer {
namespace {

using testing_support::scanned_reference_divider;

// The error of every divider for f_hz, as the radio computes it, before rounding.
double raw_error(int i, double f_hz) {
  const double m = std::trunc(i * f_hz / 12'600'000.0);
  return std::fabs(f_hz - (m / i) * 12'600'000.0);
}

struct Tie {
  bool shared = false;  // two dividers or more have the smallest error
  bool half = false;    // a divider with the smallest error had exactly a half to round
};

Tie tie_of(double g) {
  const double f_hz = g * 1e6;
  double best = 5000.0;
  Tie tie;
  for (int i = 1261; i <= 2571; ++i) {
    const double raw = raw_error(i, f_hz);
    const double e = round_even(raw);
    const bool half = raw - std::floor(raw) == 0.5;
    if (e < best) {
      best = e;
      tie = {false, half};
    } else if (e == best) {
      tie.shared = true;
      tie.half = tie.half || half;
    }
  }
  return tie;
}

bool on_raster(double g) {
  const double f_khz = g * 1000.0;
  for (const double step : {5.0, 6.25, 7.5}) {
    const double k = round_even(f_khz / step + raster_slack);
    if (std::fabs(k * step - f_khz) < raster_slack) return true;
  }
  return false;
}

// Transmit frequencies (100 Hz grid) where divider 2048, whose grid points fall on
// 98,437.5 Hz + k 196,875 Hz exactly, has an error of exactly 12.5, 37.5, 62.5 or 87.5 Hz
// that is the smallest, rounded to even and shared by the other multiples of its step.
std::vector<double> half_way_frequencies(double low_mhz, double high_mhz) {
  std::vector<double> found;
  for (long k = 0;; ++k) {
    const double point = 98'437.5 + 196'875.0 * static_cast<double>(k);
    if (point > high_mhz * 1e6) break;
    for (const double offset : {12.5, 37.5, 62.5, 87.5}) {
      const double f_hz = point + offset;
      if (f_hz < low_mhz * 1e6 || std::fmod(f_hz, 100.0) != 0.0) continue;
      const double g = f_hz / 1e6;
      if (!on_raster(g) && tie_of(g).half) found.push_back(g);
    }
  }
  return found;
}

// is_best_reference_divider against the search for g: its own divider, its neighbours, the
// multiples sharing its fraction, the dividers of the frequencies 100 Hz beside it (what a
// reading asks about a wrong candidate) and dividers no frequency gets.
void expect_same_verdicts(double g) {
  const int best = best_reference_divider(g);
  std::vector<int> asked = {best,
                            best - 1,
                            best + 1,
                            2 * best,
                            best / 2,
                            best_reference_divider(g - 0.0001),
                            best_reference_divider(g + 0.0001),
                            0,
                            1260,
                            2572};
  for (const int divider : asked)
    ASSERT_EQ(is_best_reference_divider(g, divider), divider == best) << g << " " << divider;
}

TEST(BestReferenceDivider, WorkedCases) {
  const struct {
    double g;
    int divider;
    const char* why;
  } cases[] = {
      {150.005, 2520, "5 kHz raster"},
      {150.00625, 2016, "6.25 kHz raster"},
      {150.0075, 1680, "7.5 kHz raster"},
      {150.0025, 1452, "error 21 Hz"},
      {150.0025 + first_if_single, 1541, "a receive frequency's local oscillator"},
      {138.6025, 1261, "2.5 kHz above 11 x 12.6 MHz: every divider 2,500 Hz off, the lowest"},
      {138.5975, 2571, "2.5 kHz below: the highest divider comes nearest"},
      {138.3225 + first_if_single, 2565, "next to 160/11 of 12.6 MHz: a multiple of 11"},
      {402.1172, 1280, "a half of 12.5 Hz rounded to 12, shared by multiples of 128"},
      {402.3141, 1280, "a half of 37.5 Hz rounded to 38"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(best_reference_divider(c.g), c.divider) << c.why;
    EXPECT_EQ(scanned_reference_divider(c.g), c.divider) << c.why;
  }
}

TEST(BestReferenceDivider, SameAsTheScanOverEachBandInBothDirections) {
  struct Band {
    long first, last;  // in steps of 100 Hz
  };
  int compared = 0;
  for (const Band band : {Band{138'0000, 175'0000}, Band{402'0000, 512'0000}})
    for (const double offset : {0.0, first_if_single}) {
      // A stride prime to every raster visits every last digit and every 2.5 kHz position.
      for (long k = band.first; k <= band.last; k += 37) {
        const double g = static_cast<double>(k) / 10000.0 + offset;
        ASSERT_EQ(best_reference_divider(g), scanned_reference_divider(g)) << g;
        expect_same_verdicts(g);
        ++compared;
      }
    }
  EXPECT_GT(compared, 10'000);
}

TEST(BestReferenceDivider, SameAsTheScanOffTheGrid) {
  std::mt19937_64 rng(4710);
  std::uniform_real_distribution<double> anywhere(100.0, 1100.0);
  for (int n = 0; n < 20'000; ++n) {
    const double g = anywhere(rng);
    ASSERT_EQ(best_reference_divider(g), scanned_reference_divider(g)) << g;
    expect_same_verdicts(g);
  }
}

TEST(BestReferenceDivider, SameAsTheScanWhereDividersTie) {
  // Near a simple fraction of 12.6 MHz many dividers share an error; a run along the band
  // finds plenty of ties of the ordinary kind too.
  int shared = 0;
  for (const double offset : {0.0, first_if_single})
    for (long k = 138'0001; k <= 175'0000 && shared < 400; k += 97) {
      const double g = static_cast<double>(k) / 10000.0 + offset;
      if (on_raster(g) || !tie_of(g).shared) continue;
      ++shared;
      ASSERT_EQ(best_reference_divider(g), scanned_reference_divider(g)) << g;
      expect_same_verdicts(g);
    }
  EXPECT_EQ(shared, 400);
  // Fractions p / q of 12.6 MHz in both bands, and frequencies beside them.
  for (int q = 1; q <= 12; ++q)
    for (const auto& [low, high] : {std::pair{138.0, 220.0}, std::pair{402.0, 557.0}})
      for (auto p = static_cast<long>(low * q / 12.6) + 1; p * 12.6 < high * q; ++p)
        for (const double off : {-2500.0, -220.0, -0.5, 0.0, 0.5, 12.5, 220.0, 2500.0}) {
          const double g = (12.6e6 * static_cast<double>(p) / q + off) / 1e6;
          ASSERT_EQ(best_reference_divider(g), scanned_reference_divider(g)) << g;
          expect_same_verdicts(g);
        }
}

TEST(BestReferenceDivider, SameAsTheScanWhereAHalfRoundsToEven) {
  for (const auto& [low, high] : {std::pair{138.0, 175.0}, std::pair{402.0, 512.0}}) {
    const std::vector<double> halves = half_way_frequencies(low, high);
    EXPECT_GT(halves.size(), 10u) << low;
    for (const double g : halves) {
      ASSERT_EQ(best_reference_divider(g), scanned_reference_divider(g)) << g;
      expect_same_verdicts(g);
    }
  }
}

TEST(BestReferenceDivider, FrequenciesOutsideTheExactArithmeticGoToTheScan) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double g :
       {0.0, -5.0, 1e-9, 1.0, 1.0485, 1.0486, 1999.9999, 2000.0, 2345.6789, 1e300, inf, nan}) {
    EXPECT_EQ(best_reference_divider(g), scanned_reference_divider(g)) << g;
    expect_same_verdicts(g);
  }
}

}  // namespace
}  // namespace transfer
