// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search as the program first did it, kept here to hold the narrowed search to
// the same answers: every divider from 1261 to 2571 tried in turn (a cheap test of the
// fraction of N passing over those clearly not better), every candidate of the 100 Hz grid
// encoded in full. Only the tests use it.
#pragma once

#include <cmath>

#include "transfer/synthesizer.h"

namespace testing_support {

using transfer::Direction;
using transfer::FrequencyBytes;
using transfer::Synthesizer;

inline int scanned_reference_divider(double g) {
  using transfer::raster_slack;
  using transfer::round_even;
  const double f_khz = g * 1000.0;
  struct Raster {
    double step;
    int divider;
  };
  for (const Raster r : {Raster{5.0, 2520}, Raster{6.25, 2016}, Raster{7.5, 1680}}) {
    const double k = round_even(f_khz / r.step + raster_slack);
    if (std::fabs(k * r.step - f_khz) < raster_slack) return r.divider;
  }
  const double f_hz = g * 1'000'000.0;
  const bool prefilter = g < 2000.0;
  const double n_per_divider = f_hz / 12'600'000.0;
  double best = 5000.0;
  int divider = 0;
  for (int i = 1261; i <= 2571; ++i) {
    if (prefilter) {
      const double n = i * n_per_divider;
      const double fraction = n - std::trunc(n);
      if (fraction > 1e-9 && fraction < 1.0 - 1e-9 && fraction * 12'600'000.0 >= (best + 1.0) * i)
        continue;
    }
    const double m = std::trunc(i * f_hz / 12'600'000.0);
    const double e = round_even(std::fabs(f_hz - (m / i) * 12'600'000.0));
    if (e < best) {
      best = e;
      divider = i;
    }
  }
  return divider;
}

// frequency_bytes with the divider of the scan.
inline FrequencyBytes scanned_frequency_bytes(Synthesizer& synth, double frequency,
                                              Direction direction, int band) {
  using namespace transfer;
  TwoBytes ref{0, 2};
  if (frequency > 100.0) {
    ref = {0, 0};
    if (synth.reference_frequency > per_channel_wide_low &&
        synth.reference_frequency < per_channel_wide_high) {
      const double g = direction == Direction::receive ? frequency + first_if_single : frequency;
      const int divider = scanned_reference_divider(g);
      synth.channel_reference_divider = divider;
      ref = {((divider * 4) / 256) & 0xFF, (divider * 4) & 0xFF};
    }
  }
  const DividerBytes n = direction == Direction::receive ? rx_divider_bytes(synth, frequency, band)
                                                         : tx_divider_bytes(synth, frequency, band);
  return {ref.high, ref.low | n.bit16, n.high, n.low};
}

// exact_frequency with every candidate that gives the received N encoded in full by the scan.
inline double scanned_exact_frequency(const Synthesizer& synth, double normalised,
                                      Direction direction, int band,
                                      const FrequencyBytes& received) {
  const auto encodes_to = [&](double f) {
    if (f <= 100.0) return false;
    const transfer::DividerBytes n = direction == Direction::receive
                                         ? transfer::rx_divider_bytes(synth, f, band)
                                         : transfer::tx_divider_bytes(synth, f, band);
    if (n.high != received.n_high || n.low != received.n_low || n.bit16 != (received.ref_low & 1))
      return false;
    Synthesizer scratch = synth;
    return scanned_frequency_bytes(scratch, f, direction, band) == received;
  };
  if (!(normalised > 100.0 && normalised < 1000.0)) return normalised;
  if (encodes_to(normalised)) return normalised;
  const long long centre = std::llround(normalised * 10000.0);
  long long coarser = 0;
  for (const long long tier : {25LL, 5LL, 1LL}) {
    for (long long distance = 1; distance <= 50; ++distance)
      for (const long long k : {centre - distance, centre + distance}) {
        if (k % tier != 0 || (coarser != 0 && k % coarser == 0)) continue;
        const double candidate = static_cast<double>(k) / 10000.0;
        if (encodes_to(candidate)) return candidate;
      }
    coarser = tier;
  }
  return normalised;
}

}  // namespace testing_support
