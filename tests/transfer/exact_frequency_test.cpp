// SPDX-License-Identifier: GPL-3.0-or-later
// Finding back the frequency a per-channel record was programmed with when the synthesizer
// landed beside it: the worked examples, the order of the search, and where it gives up.
#include "transfer/exact_frequency.h"

#include <gtest/gtest.h>

#include "model/number_text.h"
#include "transfer/image_decoder.h"

namespace transfer {
namespace {

struct Reading {
  double normalised = 0.0;
  Synthesizer synth;  // as the decoder holds it: the divider of the record's own bytes
  FrequencyBytes bytes;
};

Reading read(double frequency, Direction direction) {
  Synthesizer programming{2.5, 0.0};
  Reading r;
  r.bytes = frequency_bytes(programming, frequency, direction, model::band_vhf);
  r.synth = {2.5, static_cast<double>((r.bytes.ref_high * 256 + r.bytes.ref_low) / 4)};
  const int bit16 = r.bytes.ref_low & 1;
  r.normalised = normalise_frequency(
      direction == Direction::receive ? rx_frequency_from_divider(r.synth, model::band_vhf, bit16,
                                                                  r.bytes.n_high, r.bytes.n_low)
                                      : tx_frequency_from_divider(r.synth, model::band_vhf, bit16,
                                                                  r.bytes.n_high, r.bytes.n_low));
  return r;
}

TEST(ExactFrequency, TheFrequencyProgrammedComesBackWhereTheSynthesizerLandedBesideIt) {
  const struct {
    double programmed;
    Direction direction;
    double landed;  // the normalised landing point: what reading gave before the search
    const char* why;
  } cases[] = {
      {145.5325, Direction::receive, 145.5323, "worked example"},
      {144.0525, Direction::receive, 144.05, "worked example"},
      {145.4725, Direction::transmit, 145.4722, "worked example"},
      {138.3225, Direction::receive, 138.3222, "2.5 kHz before the nearer 138.3223"},
      {138.5975, Direction::transmit, 138.595,
       "landed on a 2.5 kHz multiple of other bytes; the lower 138.5925 is tried first"},
      {138.0815, Direction::receive, 138.0813, "500 Hz before the nearer 138.0814"},
      {138.0001, Direction::receive, 138.0, "100 Hz when nothing coarser gives the bytes"},
  };
  for (const auto& c : cases) {
    const Reading r = read(c.programmed, c.direction);
    EXPECT_EQ(r.normalised, c.landed) << c.why << ":" << model::number_text(r.normalised);
    const double found =
        exact_frequency(r.synth, r.normalised, c.direction, model::band_vhf, r.bytes);
    EXPECT_EQ(found, c.programmed) << c.why << ":" << model::number_text(found);
  }
}

TEST(ExactFrequency, ANormalisedValueThatGivesTheBytesStays) {
  // 138.0001 on transmit lands on 138.0, whose bytes are the same: nothing tells them apart.
  const Reading r = read(138.0001, Direction::transmit);
  EXPECT_EQ(r.normalised, 138.0);
  EXPECT_EQ(exact_frequency(r.synth, r.normalised, Direction::transmit, model::band_vhf, r.bytes),
            138.0);
  // A common channel step: the normalised value is the frequency.
  const Synthesizer common{6.25, 0.0};
  Synthesizer programming = common;
  const FrequencyBytes b =
      frequency_bytes(programming, 450.0125, Direction::receive, model::band_uhf);
  EXPECT_EQ(exact_frequency(common, 450.0125, Direction::receive, model::band_uhf, b), 450.0125);
}

TEST(ExactFrequency, BytesNothingNearGivesKeepTheNormalisedValue) {
  // A divider of 1000, outside the range the divider search picks from.
  Reading r = read(150.0025, Direction::transmit);
  r.bytes.ref_high = (1000 * 4) / 256;
  r.bytes.ref_low = (1000 * 4) % 256;
  r.synth.channel_reference_divider = 1000;
  const double landed = normalise_frequency(
      tx_frequency_from_divider(r.synth, model::band_vhf, 0, r.bytes.n_high, r.bytes.n_low));
  EXPECT_EQ(exact_frequency(r.synth, landed, Direction::transmit, model::band_vhf, r.bytes),
            landed);
}

}  // namespace
}  // namespace transfer
