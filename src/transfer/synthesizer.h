// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's synthesizer values: reference dividers, N dividers and band-pass codes for a
// frequency, and the way back from divider bytes to a frequency. Pure functions.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/programming_data.h"

namespace transfer {

// Constants the radio's arithmetic uses in single precision, widened to double.
inline constexpr double single(float value) {
  return static_cast<double>(value);
}
inline constexpr double per_channel_low = single(2.49f);
inline constexpr double per_channel_high = single(2.51f);
inline constexpr double per_channel_wide_low = single(2.4f);
inline constexpr double per_channel_wide_high = single(2.6f);
inline constexpr double first_if_single = single(44.95f);
inline constexpr double raster_slack = single(0.1f);
inline constexpr double fit_tolerance = single(0.001f);

inline constexpr double oscillator_khz = 12600.0;
inline constexpr double first_if_mhz = 44.95;

// The step values a programming run or a reading works with. reference_frequency is the
// channel step in kHz (2.5 = every frequency has its own reference divider);
// channel_reference_divider is the divider of the last per-channel computation.
struct Synthesizer {
  double reference_frequency = 0.0;
  double channel_reference_divider = 0.0;

  bool per_channel() const {
    return reference_frequency > per_channel_low && reference_frequency < per_channel_high;
  }
  // The step s of a frequency: the per-channel step or the common one.
  double step() const;
};

struct TwoBytes {
  int high = 0;
  int low = 0;
  bool operator==(const TwoBytes&) const = default;
};

struct DividerBytes {
  int bit16 = 0;
  int high = 0;
  int low = 0;
  bool operator==(const DividerBytes&) const = default;
};

enum class Direction { receive = 1, transmit = 2 };

// Nearest integer, ties to even, whatever the floating-point environment says. Built on
// trunc alone, which the compiler keeps inline where errors are rounded; x - trunc(x) is
// exact for every finite double.
inline double round_even(double x) {
  const double t = std::trunc(x);
  const double d = std::fabs(x - t);
  if (d < 0.5) return t;
  const double away = t + std::copysign(1.0, x);
  if (d > 0.5) return away;
  return std::fmod(t, 2.0) == 0.0 ? t : away;
}
// trunc toward zero into a 32-bit integer; values the type cannot hold give 0.
std::int32_t trunc32(double x);

TwoBytes common_reference_bytes(double reference_frequency);
// Also sets channel_reference_divider when it computes one (per-channel mode).
TwoBytes reference_divider_bytes(Synthesizer& synth, double frequency, Direction mode);
// The VHF synthesizer takes N with bit 6 left free: the bits above it move up by one.
DividerBytes tx_divider_bytes(const Synthesizer& synth, double frequency, int band);
DividerBytes rx_divider_bytes(const Synthesizer& synth, double frequency, int band);
int band_pass_code(double frequency);

// Bytes 1 to 4 of a channel record for one frequency: the reference divider (0, 0 unless per
// channel) with bit 16 of N folded into bit 0 of its low byte, then N high and low.
struct FrequencyBytes {
  int ref_high = 0;
  int ref_low = 0;
  int n_high = 0;
  int n_low = 0;
  bool operator==(const FrequencyBytes&) const = default;
};

// A receive frequency takes the receive reference divider and the receive N formula, a
// transmit frequency (and a receive frequency sent again in a transmit record) the transmit
// ones. The reference divider comes first: in per-channel mode N is computed with the
// divider chosen for this very frequency.
FrequencyBytes frequency_bytes(Synthesizer& synth, double frequency, Direction direction, int band);

// Frequencies (MHz, before normalisation) from the divider bytes a radio sends back.
double rx_frequency_from_divider(const Synthesizer& synth, int band, int bit16, int high, int low);
double tx_frequency_from_divider(const Synthesizer& synth, int band, int bit16, int high, int low);

}  // namespace transfer
