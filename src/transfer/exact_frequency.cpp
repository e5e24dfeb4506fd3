// SPDX-License-Identifier: GPL-3.0-or-later
// The search of the 100 Hz grid around a decoded frequency.
#include "transfer/exact_frequency.h"

#include <cmath>

#include "transfer/reference_divider.h"

namespace transfer {

namespace {

constexpr long long reach = 50;  // 5 kHz in steps of 100 Hz

// N is checked first, with the divider the bytes carry: it is cheap, and only a value that
// gives the received N is worth asking about its divider. In per-channel mode that divider
// is the one the N above was computed with, so the bytes are this value's when it is the
// divider the value gets; otherwise the value is encoded in full.
bool encodes_to(const Synthesizer& synth, double f, Direction direction, int band,
                const FrequencyBytes& received) {
  if (f <= 100.0) return false;
  const DividerBytes n = direction == Direction::receive ? rx_divider_bytes(synth, f, band)
                                                         : tx_divider_bytes(synth, f, band);
  if (n.high != received.n_high || n.low != received.n_low || n.bit16 != (received.ref_low & 1))
    return false;
  const int carried = received.ref_high * 256 + (received.ref_low & ~1);
  if (synth.per_channel() && carried % 4 == 0 && carried / 4 == synth.channel_reference_divider) {
    const double g = direction == Direction::receive ? f + first_if_single : f;
    return is_best_reference_divider(g, carried / 4);
  }
  Synthesizer scratch = synth;
  return frequency_bytes(scratch, f, direction, band) == received;
}

}  // namespace

double exact_frequency(const Synthesizer& synth, double normalised, Direction direction, int band,
                       const FrequencyBytes& received) {
  if (!(normalised > 100.0 && normalised < 1000.0)) return normalised;
  if (encodes_to(synth, normalised, direction, band, received)) return normalised;
  const long long centre = std::llround(normalised * 10000.0);  // in steps of 100 Hz
  static constexpr long long tiers[] = {25, 5, 1};              // 2.5 kHz, 500 Hz, 100 Hz
  long long coarser = 0;
  for (const long long tier : tiers) {
    for (long long distance = 1; distance <= reach; ++distance) {
      for (const long long k : {centre - distance, centre + distance}) {
        if (k % tier != 0 || (coarser != 0 && k % coarser == 0)) continue;
        // The double a typed frequency gives: its count of 100 Hz over 10,000.
        const double candidate = static_cast<double>(k) / 10000.0;
        if (encodes_to(synth, candidate, direction, band, received)) return candidate;
      }
    }
    coarser = tier;
  }
  return normalised;
}

}  // namespace transfer
