// SPDX-License-Identifier: GPL-3.0-or-later
// The data check: nothing programmed, the step found per band, and where a failure points.
#include "transfer/data_check.h"

#include <gtest/gtest.h>

#include "transfer/synthesizer.h"

namespace transfer {
namespace {

// Each test starts from a default ProgrammingData; set writes one record's receive and transmit
// frequencies.
struct DataCheck : ::testing::Test {
  model::ProgrammingData data;
  void set(int record, double rx, double tx) {
    data.record(record).rx_frequency = rx;
    data.record(record).tx_frequency = tx;
  }
};

// With no usable channel, the failure points at record 1, group 1, channel 1, not at the record
// that holds the 100 MHz value.
TEST_F(DataCheck, NothingProgrammedPointsAtTheFirstChannel) {
  set(5, 100.0, 450.0);  // 100 MHz is not programmed
  const CheckOutcome out = check_data(data);
  ASSERT_FALSE(out);
  EXPECT_EQ(out.failure().fault, DataCheckFault::nothing_programmed);
  EXPECT_EQ(out.failure().record, 1);
  EXPECT_EQ(out.failure().group, 1);
  EXPECT_EQ(out.failure().channel, 1);
}

// Receive steps of 12.5 kHz and transmit steps of 25 kHz are all multiples of 6.25 kHz, so UHF
// settles on 6.25, whose reference bytes are 0x1F 0x80.
TEST_F(DataCheck, UhfFindsSixPointTwoFiveFirst) {
  for (int c = 1; c <= 12; ++c) set(c, 450.0 + 0.0125 * c, 455.0 + 0.025 * c);
  const CheckOutcome out = check_data(data);
  ASSERT_TRUE(out);
  EXPECT_EQ(out.value().reference_frequency, 6.25);
  EXPECT_EQ(common_reference_bytes(out.value().reference_frequency), (TwoBytes{0x1F, 0x80}));
}

// 450.0025 lies 2.5 kHz off the raster, which a 2.5 kHz step would fit, but UHF never tries 2.5,
// so no common step exists. With 12 channels per group, record 15 = 12 + 3 is group 2, channel 3.
TEST_F(DataCheck, UhfNeverTriesTwoPointFive) {
  data.group_count = 3;
  for (int c = 1; c <= 36; ++c) set(c, 450.0 + 0.0125 * c, 0.0);
  set(15, 450.0025, 450.0025);
  const CheckOutcome out = check_data(data);
  ASSERT_FALSE(out);
  EXPECT_EQ(out.failure().fault, DataCheckFault::no_common_step);
  EXPECT_EQ(out.failure().record, 15);
  EXPECT_TRUE(out.failure().position_known);
  EXPECT_EQ(out.failure().group, 2);
  EXPECT_EQ(out.failure().channel, 3);
}

// Record 30 receives on the raster, so the failure comes from its transmit slot, and the report
// still names the record and its position.
TEST_F(DataCheck, AFailingTransmitFrequencyNamesItsRecord) {
  data.group_count = 3;
  set(1, 450.0, 450.0);
  set(30, 450.0125, 450.0026);  // transmit slot 60 -> record 30, group 3 channel 6
  const CheckOutcome out = check_data(data);
  ASSERT_FALSE(out);
  EXPECT_EQ(out.failure().fault, DataCheckFault::no_common_step);
  EXPECT_EQ(out.failure().record, 30);
  EXPECT_EQ(out.failure().group, 3);
  EXPECT_EQ(out.failure().channel, 6);
}

// With a single group, the record number is the channel number. Record 20 lies past that group's
// 12 channels: it still fails, but without a position.
TEST_F(DataCheck, OneGroupNamesTheRecordAsTheChannel) {
  set(1, 450.0, 450.0);
  set(10, 450.0025, 0.0);
  const CheckOutcome out = check_data(data);
  ASSERT_FALSE(out);
  EXPECT_EQ(out.failure().fault, DataCheckFault::no_common_step);
  EXPECT_TRUE(out.failure().position_known);
  EXPECT_EQ(out.failure().group, 1);
  EXPECT_EQ(out.failure().channel, 10);
  set(10, 0.0, 0.0);
  set(20, 450.0025, 0.0);  // beyond the 12 channels of the group, still checked
  const CheckOutcome beyond = check_data(data);
  ASSERT_FALSE(beyond);
  EXPECT_EQ(beyond.failure().fault, DataCheckFault::no_common_step);
  EXPECT_EQ(beyond.failure().record, 20);
  EXPECT_FALSE(beyond.failure().position_known);
}

// Two groups of 12 cover records 1 to 24, so record 30 fails without a group or channel.
TEST_F(DataCheck, ARecordBeyondTheLastGroupLeavesThePositionAlone) {
  data.group_count = 2;
  set(1, 450.0, 0.0);
  set(30, 450.0025, 0.0);
  const CheckOutcome out = check_data(data);
  ASSERT_FALSE(out);
  EXPECT_EQ(out.failure().fault, DataCheckFault::no_common_step);
  EXPECT_EQ(out.failure().record, 30);
  EXPECT_FALSE(out.failure().position_known);
}

// One channel 2.5 kHz off the 5 kHz steps leaves VHF only 2.5, which it accepts where UHF would
// not; its reference bytes are 0x00 0x01.
TEST_F(DataCheck, VhfFallsBackToAReferencePerChannel) {
  data.band = model::band_vhf;
  for (int c = 1; c <= 12; ++c) set(c, 150.0 + 0.005 * c, 150.0 + 0.005 * c);
  set(7, 150.0025, 150.0025);
  const CheckOutcome out = check_data(data);
  ASSERT_TRUE(out);
  EXPECT_EQ(out.value().reference_frequency, 2.5);
  EXPECT_EQ(common_reference_bytes(out.value().reference_frequency), (TwoBytes{0x00, 0x01}));
}

// 150.025 fits both 5 and 2.5 kHz steps, and 5.0 is chosen.
TEST_F(DataCheck, VhfPrefersFiveKilohertz) {
  data.band = model::band_vhf;
  set(1, 150.0, 150.025);
  EXPECT_EQ(check_data(data).value().reference_frequency, 5.0);
}

// A transmit frequency is not checked when the channel's receive frequency is 0, so the off-raster
// 450.0025 does not fail.
TEST_F(DataCheck, TransmitOfAnEmptyChannelIsIgnored) {
  set(1, 450.0, 450.0);
  set(2, 0.0, 450.0025);
  EXPECT_TRUE(check_data(data));
}

// Record r has receive slot 2r − 1 and transmit slot 2r. Record 3's transmit (slot 6) and record
// 4's receive (slot 7) are off the 6.25 kHz raster, so slot 6 is the first failure. All other
// slots, empty ones included, count toward the 398 passes.
TEST(TestReference, CountsSlotsAndFindsTheFirstFailure) {
  model::ProgrammingData data;
  data.record(3).rx_frequency = 450.0;
  data.record(3).tx_frequency = 450.003;
  data.record(4).rx_frequency = 450.001;
  const ReferenceTest t = test_reference(data, 6.25);
  EXPECT_EQ(t.pass_count, 398);
  EXPECT_EQ(t.first_failure, 6);
}

}  // namespace
}  // namespace transfer
