// SPDX-License-Identifier: GPL-3.0-or-later
// Reference dividers, N dividers and band-pass codes, each combined in the order the radio's
// own arithmetic uses, so that every byte matches what the radio expects.
#include "transfer/synthesizer.h"

#include <cmath>
#include <limits>

namespace transfer {

namespace {

TwoBytes split(std::int32_t v) {
  return {(v / 256) & 0xFF, v & 0xFF};
}

DividerBytes register_bytes(std::int32_t n, int band) {
  const std::int32_t reg = band == model::band_vhf ? (((n * 2) & 0x1FF80) | (n & 0x3F)) : n;
  return {(reg / 65536) & 1, (reg / 256) & 0xFF, reg & 0xFF};
}

std::int32_t n_from_bytes(int band, int bit16, int high, int low) {
  const std::int32_t reg = (bit16 > 0 ? 65536 : 0) | ((high * 256) & 0xFF00) | (low & 0xFF);
  return band == model::band_vhf ? (((reg / 2) & 0xFFC0) | (reg & 0x3F)) : reg;
}

// The raster a frequency fits exactly, or the divider with the smallest error.
int best_reference_divider(double g) {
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
  // n = i * f_hz / 12.6 MHz is the N a divider i gives; the fraction of n times 12.6 MHz / i
  // is its error. A divider whose fraction shows an error clearly not below the best so far
  // is passed over without the two divisions of the exact arithmetic, which alone decides
  // near a whole n (where the fraction may be one step off) and for frequencies so high
  // that n loses the precision this needs.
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

}  // namespace

double Synthesizer::step() const {
  return per_channel() ? oscillator_khz / channel_reference_divider : reference_frequency;
}

double round_even(double x) {
  // Built on trunc alone, which the compiler keeps inline in the divider search's loop;
  // x - trunc(x) is exact for every finite double.
  const double t = std::trunc(x);
  const double d = std::fabs(x - t);
  if (d < 0.5) return t;
  const double away = t + std::copysign(1.0, x);
  if (d > 0.5) return away;
  return std::fmod(t, 2.0) == 0.0 ? t : away;
}

std::int32_t trunc32(double x) {
  const double t = std::trunc(x);
  if (!(t >= std::numeric_limits<std::int32_t>::min() &&
        t <= std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(t);
}

TwoBytes common_reference_bytes(double reference_frequency) {
  if (reference_frequency > per_channel_low && reference_frequency < per_channel_high)
    return {0x00, 0x01};
  return split(trunc32(oscillator_khz / reference_frequency + 0.5) * 4);
}

TwoBytes reference_divider_bytes(Synthesizer& synth, double frequency, Direction mode) {
  if (frequency <= 100.0) return {0, 2};
  if (!(synth.reference_frequency > per_channel_wide_low &&
        synth.reference_frequency < per_channel_wide_high))
    return {0, 0};
  const double g = mode == Direction::receive ? frequency + first_if_single : frequency;
  const int divider = best_reference_divider(g);
  synth.channel_reference_divider = divider;
  return split(divider * 4);
}

DividerBytes tx_divider_bytes(const Synthesizer& synth, double frequency, int band) {
  if (frequency <= 100.0) return {};
  return register_bytes(trunc32(frequency / synth.step() * 1000.0 + 0.5), band);
}

DividerBytes rx_divider_bytes(const Synthesizer& synth, double frequency, int band) {
  if (frequency <= 100.0) return {};
  const double s = synth.step();
  const std::int32_t n = band == model::band_vhf
                             ? trunc32((frequency * 1000.0 + first_if_mhz * 1000.0) / s + 0.5)
                             : trunc32((frequency - first_if_mhz) / s * 1000.0 + 0.5);
  return register_bytes(n, band);
}

FrequencyBytes frequency_bytes(Synthesizer& synth, double frequency, Direction direction,
                               int band) {
  const TwoBytes ref = reference_divider_bytes(synth, frequency, direction);
  const DividerBytes n = direction == Direction::receive ? rx_divider_bytes(synth, frequency, band)
                                                         : tx_divider_bytes(synth, frequency, band);
  return {ref.high, ref.low | n.bit16, n.high, n.low};
}

int band_pass_code(double f) {
  struct Range {
    double low, high;
    int code;
  };
  static constexpr Range ranges[] = {
      {139, 140.5, 0xFD}, {167, 171, 0xFD},   {140.5, 142, 0xFB},   {164, 167, 0xFB},
      {142, 143.5, 0xF7}, {161, 164, 0xF7},   {143.5, 146.5, 0xEF}, {157.5, 161, 0xEF},
      {146.5, 149, 0xDF}, {154, 157.5, 0xDF}, {151.5, 154, 0xBF},   {149, 151.5, 0x7F},
  };
  for (const Range& r : ranges)
    if (f > r.low && f <= r.high) return r.code;
  return 0xFE;
}

double rx_frequency_from_divider(const Synthesizer& synth, int band, int bit16, int high, int low) {
  const double base = n_from_bytes(band, bit16, high, low) * synth.step() / 1000.0;
  return band == model::band_vhf ? base - first_if_single : base + first_if_single;
}

double tx_frequency_from_divider(const Synthesizer& synth, int band, int bit16, int high, int low) {
  return n_from_bytes(band, bit16, high, low) * synth.step() / 1000.0;
}

}  // namespace transfer
