// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesizer values: divider bytes, band-pass codes and their inverse, against worked
// examples and values computed by hand.
#include "transfer/synthesizer.h"

#include <gtest/gtest.h>

namespace transfer {
namespace {

// Each expected value is the exact double that a single-precision constant widens to, for example
// 2.49 widens to 2.490000009536743. The comparisons are therefore plain equality.
TEST(SynthesizerConstants, SinglePrecisionValuesWidenExactly) {
  EXPECT_EQ(per_channel_low, 2.490000009536743);
  EXPECT_EQ(per_channel_high, 2.509999990463257);
  EXPECT_EQ(per_channel_wide_low, 2.4000000953674316);
  EXPECT_EQ(per_channel_wide_high, 2.5999999046325684);
  EXPECT_EQ(first_if_single, 44.95000076293945);
  EXPECT_EQ(raster_slack, 0.10000000149011612);
  EXPECT_EQ(fit_tolerance, 0.0010000000474974513);
}

// Halves go to the even integer for either sign, so 2.5 gives 2 and -1.5 gives -2. Other fractions
// round to the nearest integer, and whole numbers stay as they are.
TEST(RoundEven, TiesGoToTheEvenNeighbour) {
  const struct {
    double in, out;
  } cases[] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {3.5, 4},   {-0.5, 0}, {-1.5, -2},
               {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7.0, 7}};
  for (const auto& c : cases) EXPECT_EQ(round_even(c.in), c.out) << c.in;
}

// 1e12 lies outside the 32-bit range and yields 0, the same as infinity and NaN.
TEST(Trunc32, TruncatesTowardZeroAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(trunc32(2.9), 2);
  EXPECT_EQ(trunc32(-2.9), -2);
  EXPECT_EQ(trunc32(1e12), 0);
  EXPECT_EQ(trunc32(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(trunc32(std::numeric_limits<double>::quiet_NaN()), 0);
}

// In each case the divider times the reference is 12600, and the divider is sent times four. For
// 5.0 that is 2520 * 4 = 10080 = 0x2760. A reference of 2.5 instead yields 0x0001.
TEST(CommonReferenceBytes, DividerTimesFourHighByteFirst) {
  EXPECT_EQ(common_reference_bytes(5.0), (TwoBytes{0x27, 0x60}));
  EXPECT_EQ(common_reference_bytes(6.25), (TwoBytes{0x1F, 0x80}));
  EXPECT_EQ(common_reference_bytes(12.5), (TwoBytes{0x0F, 0xC0}));
  EXPECT_EQ(common_reference_bytes(25.0), (TwoBytes{0x07, 0xE0}));
  EXPECT_EQ(common_reference_bytes(2.5), (TwoBytes{0x00, 0x01}));
}

// 150 MHz / 5 kHz = 30000 = 0x7530. The UHF bytes keep it as it is, while VHF doubles the high
// byte to 0xEA and leaves the low byte 0x30.
TEST(DividerBytes, VhfTransmitMovesTheHighBitsUpByOne) {
  const Synthesizer synth{5.0, 0.0};
  EXPECT_EQ(tx_divider_bytes(synth, 150.0, model::band_vhf), (DividerBytes{0, 0xEA, 0x30}));
  EXPECT_EQ(tx_divider_bytes(synth, 150.0, model::band_uhf), (DividerBytes{0, 0x75, 0x30}));
}

// (450000 - 44950) / 6.25 = 64808 = 0xFD28, with both bytes kept for UHF and bit 16 clear.
TEST(DividerBytes, UhfReceiveIsFortyFiveMegahertzBelow) {
  const Synthesizer synth{6.25, 0.0};
  EXPECT_EQ(rx_divider_bytes(synth, 450.0, model::band_uhf), (DividerBytes{0, 0xFD, 0x28}));
}

TEST(DividerBytes, VhfReceiveIsAboveAndCarriesBit16) {
  // (150000 + 44950) / 5 = 38990 = 0x984E; moved up: 0x1308E -> bit16 1, 0x30, 0x8E.
  const Synthesizer synth{5.0, 0.0};
  EXPECT_EQ(rx_divider_bytes(synth, 150.0, model::band_vhf), (DividerBytes{1, 0x30, 0x8E}));
}

// A receive frequency of 100 MHz on the UHF band is also answered with all zeros.
TEST(DividerBytes, EmptyFrequencyGivesZeros) {
  const Synthesizer synth{5.0, 0.0};
  EXPECT_EQ(tx_divider_bytes(synth, 0.0, model::band_vhf), (DividerBytes{}));
  EXPECT_EQ(rx_divider_bytes(synth, 100.0, model::band_uhf), (DividerBytes{}));
}

// At a 6.25 reference the call returns {0, 0} for a real frequency and {0, 2} for zero. The
// per-channel divider is left at 0 in both cases.
TEST(ReferenceDividerBytes, OnlyPerChannelModeComputesOne) {
  Synthesizer common{6.25, 0.0};
  EXPECT_EQ(reference_divider_bytes(common, 450.0, Direction::transmit), (TwoBytes{0, 0}));
  EXPECT_EQ(reference_divider_bytes(common, 0.0, Direction::transmit), (TwoBytes{0, 2}));
  EXPECT_EQ(common.channel_reference_divider, 0.0);
}

// Each raster divider times its raster is 12600. Receive uses 150 + 44.95 = 194.95 MHz, which lies
// on 5 kHz. One synth is reused, so each call overwrites channel_reference_divider before it is
// checked.
TEST(ReferenceDividerBytes, RastersThenTheSearch) {
  Synthesizer synth{2.5, 0.0};
  const struct {
    double f;
    Direction mode;
    int divider;
  } cases[] = {
      {150.005, Direction::transmit, 2520},    // 5 kHz raster
      {150.00625, Direction::transmit, 2016},  // 6.25 kHz raster
      {150.0075, Direction::transmit, 1680},   // 7.5 kHz raster
      {150.0, Direction::receive, 2520},       // 194.95 MHz local oscillator on 5 kHz
      {150.0025, Direction::transmit, 1452},   // search: error 21 Hz
      {150.0025, Direction::receive, 1541},    // search on the local oscillator
  };
  for (const auto& c : cases) {
    const TwoBytes b = reference_divider_bytes(synth, c.f, c.mode);
    EXPECT_EQ(synth.channel_reference_divider, c.divider) << c.f;
    EXPECT_EQ(b, (TwoBytes{(c.divider * 4) >> 8, (c.divider * 4) & 0xFF})) << c.f;
  }
}

// Divider 1680 sets the step to 12600 / 1680 = 7.5 kHz, and the transmit divider then counts in
// that step.
TEST(ReferenceDividerBytes, PerChannelStepFollowsTheDivider) {
  Synthesizer synth{2.5, 0.0};
  reference_divider_bytes(synth, 150.0075, Direction::transmit);
  EXPECT_EQ(synth.step(), 7.5);
  // 150.0075 / 7.5 kHz = 20001 = 0x4E21; VHF layout 0x9C21.
  EXPECT_EQ(tx_divider_bytes(synth, 150.0075, model::band_vhf), (DividerBytes{0, 0x9C, 0x21}));
}

// 139.0 and 139.0125 fall in different ranges, which shows the bound belongs to the lower range.
// Frequencies outside 139 to 171, including 0, yield 0xFE.
TEST(BandPassCode, RangesIncludeTheirUpperBound) {
  const struct {
    double f;
    int code;
  } cases[] = {{139.0, 0xFE}, {139.0125, 0xFD}, {140.5, 0xFD},    {140.5125, 0xFB}, {142.0, 0xFB},
               {143.5, 0xF7}, {146.5, 0xEF},    {149.0, 0xDF},    {150.0, 0x7F},    {151.5, 0x7F},
               {152.0, 0xBF}, {154.0, 0xBF},    {155.0, 0xDF},    {160.0, 0xEF},    {162.0, 0xF7},
               {165.0, 0xFB}, {171.0, 0xFD},    {171.0125, 0xFE}, {450.0, 0xFE},    {0.0, 0xFE}};
  for (const auto& c : cases) EXPECT_EQ(band_pass_code(c.f), c.code) << c.f;
}

// These calls reverse the divider cases above. Sums with the single-precision IF are not exact,
// hence EXPECT_DOUBLE_EQ, while the transmit result 150.0 is compared exactly.
TEST(FrequencyFromDivider, InvertsTheDividers) {
  const Synthesizer uhf{6.25, 0.0};
  EXPECT_DOUBLE_EQ(rx_frequency_from_divider(uhf, model::band_uhf, 0, 0xFD, 0x28),
                   405.05 + first_if_single);
  const Synthesizer vhf{5.0, 0.0};
  EXPECT_EQ(tx_frequency_from_divider(vhf, model::band_vhf, 0, 0xEA, 0x30), 150.0);
  EXPECT_DOUBLE_EQ(rx_frequency_from_divider(vhf, model::band_vhf, 1, 0x30, 0x8E),
                   194.95 - first_if_single);
}

}  // namespace
}  // namespace transfer
