// SPDX-License-Identifier: GPL-3.0-or-later
// Reference dividers, N dividers and band-pass codes, each combined in the order the radio's
// own arithmetic uses, so that every byte matches what the radio expects.
#include "transfer/synthesizer.h"

#include <cmath>
#include <limits>

#include "transfer/reference_divider.h"

namespace transfer {

namespace {

// The high byte is v/256 masked to 8 bits. For example, 8064 gives {31, 128}.
TwoBytes split(std::int32_t v) {
  return {(v / 256) & 0xFF, v & 0xFF};
}

DividerBytes register_bytes(std::int32_t n, int band) {
  // For VHF, bits 6 and up of n move up one place and bit 6 is left 0. For example, n = 0x41 gives
  // 0x81. The mask keeps the register to 17 bits, which are returned as bit16, high and low.
  const std::int32_t reg = band == model::band_vhf ? (((n * 2) & 0x1FF80) | (n & 0x3F)) : n;
  return {(reg / 65536) & 1, (reg / 256) & 0xFF, reg & 0xFF};
}

std::int32_t n_from_bytes(int band, int bit16, int high, int low) {
  // Any positive bit16 sets bit 16. For VHF, halving and masking brings bits 7 to 16 back down to
  // 6 to 15 and keeps bits 0 to 5, so 0x81 gives 0x41 again.
  const std::int32_t reg = (bit16 > 0 ? 65536 : 0) | ((high * 256) & 0xFF00) | (low & 0xFF);
  return band == model::band_vhf ? (((reg / 2) & 0xFFC0) | (reg & 0x3F)) : reg;
}

}  // namespace

double Synthesizer::step() const {
  // In per-channel mode the step is 12600 kHz divided by the stored divider; for example, 2016
  // gives 6.25 kHz.
  return per_channel() ? oscillator_khz / channel_reference_divider : reference_frequency;
}

std::int32_t trunc32(double x) {
  // NaN and out-of-range values fail the check and give 0.
  const double t = std::trunc(x);
  if (!(t >= std::numeric_limits<std::int32_t>::min() &&
        t <= std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(t);
}

TwoBytes common_reference_bytes(double reference_frequency) {
  if (reference_frequency > per_channel_low && reference_frequency < per_channel_high)
    return {0x00, 0x01};
  // The divider is rounded half up and then multiplied by 4. For example, 6.25 kHz gives 2016,
  // then 8064, then {31, 128}.
  return split(trunc32(oscillator_khz / reference_frequency + 0.5) * 4);
}

TwoBytes reference_divider_bytes(Synthesizer& synth, double frequency, Direction mode) {
  // This check comes before any mode check: frequencies at or below 100 MHz always give {0, 2}.
  if (frequency <= 100.0) return {0, 2};
  if (!(synth.reference_frequency > per_channel_wide_low &&
        synth.reference_frequency < per_channel_wide_high))
    return {0, 0};
  const double g = mode == Direction::receive ? frequency + first_if_single : frequency;
  const int divider = best_reference_divider(g);
  // The divider is stored so that step(), used by the N computation right after, works with this
  // frequency's divider.
  synth.channel_reference_divider = divider;
  return split(divider * 4);
}

DividerBytes tx_divider_bytes(const Synthesizer& synth, double frequency, int band) {
  if (frequency <= 100.0) return {};
  // For example, 150 MHz at a 6.25 kHz step gives N = 24000.
  return register_bytes(trunc32(frequency / synth.step() * 1000.0 + 0.5), band);
}

DividerBytes rx_divider_bytes(const Synthesizer& synth, double frequency, int band) {
  if (frequency <= 100.0) return {};
  const double s = synth.step();
  // For VHF the local oscillator lies 44.95 MHz above the receive frequency; for UHF it lies
  // below.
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
  // Bit 0 of the reference low byte is 0 in every result above (divider times 4, 2 or 0), so it
  // can carry bit 16 of N.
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
  // The ranges are open below and closed above and join from 139 to 171 MHz. Frequencies at or
  // below 139 MHz, or above 171 MHz, give 0xFE.
  for (const Range& r : ranges)
    if (f > r.low && f <= r.high) return r.code;
  return 0xFE;
}

double rx_frequency_from_divider(const Synthesizer& synth, int band, int bit16, int high, int low) {
  // This undoes rx_divider_bytes: N times the step gives the local oscillator in MHz, and the
  // first IF is then taken off for VHF or added for UHF.
  const double base = n_from_bytes(band, bit16, high, low) * synth.step() / 1000.0;
  return band == model::band_vhf ? base - first_if_single : base + first_if_single;
}

double tx_frequency_from_divider(const Synthesizer& synth, int band, int bit16, int high, int low) {
  // For example, N = 24000 at a 6.25 kHz step gives 150 MHz.
  return n_from_bytes(band, bit16, high, low) * synth.step() / 1000.0;
}

}  // namespace transfer
