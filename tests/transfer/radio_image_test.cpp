// SPDX-License-Identifier: GPL-3.0-or-later
// The radio image and its frames, byte for byte against worked examples.
#include "transfer/radio_image.h"

#include <gtest/gtest.h>

namespace transfer {
namespace {

using Bytes = std::vector<int>;

// Widening to int lets each record or frame compare against plain integer lists.
Bytes bytes(const ImageRecord& r) {
  return Bytes(r.begin(), r.end());
}
Bytes bytes(const RecordFrame& f) {
  return Bytes(f.begin(), f.end());
}

// channel() sets receive and transmit together; build() uses a 6.25 kHz reference unless told
// otherwise.
struct Image : ::testing::Test {
  model::ProgrammingData data;
  void channel(int c, double rx, double tx) {
    data.record(c).rx_frequency = rx;
    data.record(c).tx_frequency = tx;
  }
  RadioImage build(double reference = 6.25) const { return build_radio_image(data, reference); }
};

TEST_F(Image, RadioWideRecordOfTheDefaults) {
  EXPECT_EQ(bytes(build().record(1)),
            (Bytes{0x71, 0x1F, 0x80, 0, 0, 0, 0, 0, 0x18, 0x06, 0, 0, 0, 0, 0x99, 0xAA}));
}

// The comments give the scaling. Battery times are divided by about 8.19, so 200 gives 24 and 800
// gives 98. 1.5 minutes is 90 s and is written as 45. 0.25 becomes 2.5, which rounds to even as 2.
// Bytes 1 and 2 read 0x2760, whose quarter is 2520, the divider for a 5 kHz reference. Byte 14 is
// 0x90, the value the decoder reads as a VR580 on VHF.
TEST_F(Image, RadioWideRecordWithEverySwitchOn) {
  auto& c = data.common;
  c.tx_scan_clear = 2;
  c.dual_watch_pause = 2;
  c.pri_ch_delay_time = 2.5;
  c.battery_save = 2;
  c.battery_save_off_time = 200;  // 24.41 -> 24
  c.battery_save_on_time = 800;   // 97.66 -> 98
  c.battery_save_resume_time = 7;
  c.time_out_timer = 2;
  c.tx_time_out_time = 1.5;  // 90 s -> 45
  c.tx_inhibit_time = 15;
  c.scan_resume_time = 0.25;  // round_even(2.5) = 2
  data.radio_model = model::model_vr580;
  data.band = model::band_vhf;
  EXPECT_EQ(bytes(build(5.0).record(1)),
            (Bytes{0x72, 0x27, 0x60, 24, 98, 3, 45, 7, 2, 6, 0, 25, 0, 0, 0x90, 0xAA}));
}

// The address nibbles 0, 0, 1, 0 ride on 0x60, 0x70, 0x80 and 0x90, giving address 0x10 for record
// 2. Each data byte follows as two nibble bytes, and the thirteen zero bytes that remain become
// 0x40, 0x50 pairs. Turning reverse burst on changes byte 0 from 2 to 3.
TEST_F(Image, ReverseBurstRecordAndItsFrame) {
  const ImageRecord r = build().record(2);
  EXPECT_EQ(bytes(r), (Bytes{0x02, 0x3C, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  Bytes frame{0x60, 0x70, 0x81, 0x90, 0x40, 0x52, 0x43, 0x5C, 0x40, 0x51};
  for (int i = 0; i < 13; ++i) frame.insert(frame.end(), {0x40, 0x50});
  EXPECT_EQ(bytes(frame_record(2, r)), frame);
  data.common.ctcss_reverse_burst = 2;
  EXPECT_EQ(build().record(2)[0], 3);
}

// Each record spans 16 bytes of address, so record 257 starts at 256 × 16 = 0x1000 and sets the
// top nibble to 1. Record 484 sits at 483 × 16 = 0x1E30, hence the 0x7E and 0x83.
TEST(RecordFrame, AddressBit12StartsAt0x1000) {
  const ImageRecord r{0xAB};
  EXPECT_EQ(bytes(frame_record(256, r)).at(0), 0x60);
  const Bytes f = bytes(frame_record(257, r));
  EXPECT_EQ(Bytes(f.begin(), f.begin() + 6), (Bytes{0x61, 0x70, 0x80, 0x90, 0x4A, 0x5B}));
  EXPECT_EQ(bytes(frame_record(484, r)).at(1), 0x7E);
  EXPECT_EQ(bytes(frame_record(484, r)).at(2), 0x83);
}

// Code 1 is octal 023, which becomes 0x013 + 0x800 = 0x0813. Code 104 is octal 754 = 0x1EC, which
// becomes 0x9EC; the inverted flag makes it 0x89EC. Code 105 is off the list and gives two zero
// bytes.
TEST(DcsBytes, OctalCodePlus0x800) {
  EXPECT_EQ(dcs_bytes(1, false), (std::array<std::uint8_t, 2>{0x08, 0x13}));    // 023
  EXPECT_EQ(dcs_bytes(104, true), (std::array<std::uint8_t, 2>{0x89, 0xEC}));   // 754
  EXPECT_EQ(dcs_bytes(105, false), (std::array<std::uint8_t, 2>{0x00, 0x00}));  // off the list
}

// Digits map to 0 to 9, A to D to 10 to 13, '*' to 14 and '#' to 15. Space and lower case give 0.
TEST(DigitCode, DialPadCharacters) {
  const std::string chars = "0123456789ABCD*# a";
  const Bytes codes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 0};
  for (std::size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(digit_code(chars[i]), codes[i]);
}

// A single channel yields one group of twelve. Record 11 holds group count 1 and record 12 holds
// last 12 and first 1. Records 13 to 20 stay empty, as does every channel record after the twelve
// channels' 24.
TEST_F(Image, OneGroupOfTwelve) {
  channel(1, 450.0, 450.0);
  const RadioImage image = build();
  EXPECT_EQ(bytes(image.record(11)), (Bytes{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(image.record(12)[0], 12);
  EXPECT_EQ(image.record(12)[1], 1);
  for (int k = 13; k <= 20; ++k) EXPECT_EQ(image.record(k), ImageRecord{}) << k;
  for (int k = first_channel_record + 24; k <= image_records; ++k)
    EXPECT_EQ(image.record(k), ImageRecord{}) << k;
}

TEST_F(Image, ChannelRecordsOfAUhfChannel) {
  auto& ch = data.record(1);
  ch.rx_frequency = 450.0;
  ch.tx_frequency = 450.0;
  ch.rx_tone_type = 2;
  ch.rx_tone_code = 13;
  ch.tx_tone_type = 3;
  ch.tx_tone_code = 104;
  ch.tx_timer = 2;
  ch.lockout = 3;
  ch.tx_low_power = 2;
  ch.ani_emergency = 2;
  ch.alphabet = "AB9Z";
  // Byte 4 of record 85 is the receive tone 13. Only "AB9" of the tag "AB9Z" is written, in bytes
  // 10 to 12. Record 86 ends with the same 0x89EC that dcs_bytes(104, true) gives.
  const RadioImage image = build();
  // RX N = 64808 = 0xFD28; TX N = 450000 / 6.25 = 72000 = 0x11940 (bit 16 into byte 2).
  EXPECT_EQ(bytes(image.record(85)),
            (Bytes{0, 0, 0xFD, 0x28, 13, 0xFE, 1, 0, 0, 0, 'A', 'B', '9', 0, 0, 0}));
  EXPECT_EQ(bytes(image.record(86)),
            (Bytes{0, 1, 0x19, 0x40, 0, 0, 2, 0, 0, 0x01 | 0x02 | 0x10 | 0x40, 0x01 | 0x08, 0, 0, 0,
                   0x89, 0xEC}));
}

// A transmit frequency that differs from the receive one puts the receive frequency's bytes into
// the transmit record as well. The receive DCS code 1 appears as 0x0813, as dcs_bytes(1, false)
// gives.
TEST_F(Image, DifferentTransmitFrequencySendsTheReceiveOneToo) {
  data.band = model::band_vhf;
  channel(1, 150.0, 150.025);
  data.record(1).rx_tone_type = 4;
  data.record(1).rx_tone_code = 1;
  const RadioImage image = build(5.0);
  const Bytes rx = bytes(image.record(85));
  EXPECT_EQ(rx.at(5), 0x7F);  // band pass of 150 MHz
  EXPECT_EQ(Bytes(rx.begin() + 14, rx.end()), (Bytes{0x08, 0x13}));
  // 150.025 / 5 kHz = 30005 = 0x7535 -> 0xEA35; 150.000 -> 0xEA30 in bytes 8, 9.
  EXPECT_EQ(bytes(image.record(86)),
            (Bytes{0, 0, 0xEA, 0x35, 0, 0, 0, 0xEA, 0x30, 0, 0, 0, 0, 0, 0, 0}));
}

// Groups of 3 and 2 give five channel slots, two records each, even though only channel 2 has a
// frequency. The record after them is empty, and record 13 holds group 2 as last 5, first 4.
TEST_F(Image, EmptyChannelsInsideTheUsedRange) {
  data.group_count = 2;
  data.channels_per_group[1] = 3;
  data.channels_per_group[2] = 2;
  channel(2, 450.0, 450.0);
  const RadioImage image = build();
  EXPECT_EQ(bytes(image.record(85)), (Bytes{0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bytes(image.record(86)), (Bytes{0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The channel number counts within each group: 1, 2, 3, then 1, 2.
  const int expected[] = {1, 2, 3, 1, 2};
  for (int c = 1; c <= 5; ++c)
    EXPECT_EQ(image.record(first_channel_record + 2 * (c - 1))[6], expected[c - 1]) << c;
  EXPECT_EQ(image.record(first_channel_record + 10), ImageRecord{});
  EXPECT_EQ(image.record(13)[0], 5);
  EXPECT_EQ(image.record(13)[1], 4);
}

// Record 12 gives group 1 its range 12, 1 and stores channel 5 for priority 2, the later of 2 and
// 5, and channel 7 for priority 3. Record 13 covers group 2, channels 24 down to 13, with channel
// 20 for priority 3.
TEST_F(Image, PriorityChannelsPerGroup) {
  data.group_count = 2;
  for (int c = 1; c <= 24; ++c) channel(c, 450.0, 450.0);
  data.record(2).priority = 2;
  data.record(5).priority = 2;
  data.record(7).priority = 3;
  data.record(20).priority = 3;
  const RadioImage image = build();
  EXPECT_EQ(bytes(image.record(11)), (Bytes{2, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bytes(image.record(12)), (Bytes{12, 1, 5, 0, 7, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bytes(image.record(13)), (Bytes{24, 13, 0, 0, 20, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Record 41 holds the ANI digits 0 to 3 and record 43 holds " 9*#" as 0, 9, 14, 15. Record 51
// holds length 4 and timing 3. In record 52, 750 is written as 75 and the tone times 300 and 100
// as 6 and 2. Record 11 bytes 6 and 7 carry emergency group 1 and record 4.
TEST_F(Image, AniAndEmergencyCodes) {
  auto& c = data.common;
  c.dtmf = 2;
  c.ani_transmit_timing = 3;
  c.ani_code = "0123";
  c.auto_ptt = 2;
  c.first_delay = 750;
  c.dtmf_tone_on = 300;
  c.dtmf_tone_off = 100;
  data.emergency_group = 1;
  data.emergency_record = 4;
  data.record(4).emergency_code = " 9*#";
  channel(4, 450.0, 450.0);
  const RadioImage image = build();
  EXPECT_EQ(bytes(image.record(41)), (Bytes{0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(image.record(42), ImageRecord{});
  EXPECT_EQ(bytes(image.record(43)), (Bytes{0, 9, 14, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bytes(image.record(51)), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 0, 0, 0, 0}));
  EXPECT_EQ(bytes(image.record(52)), (Bytes{1, 75, 6, 2, 2, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(image.record(11)[6], 1);
  EXPECT_EQ(image.record(11)[7], 4);
}

// With timing 1 no digits are sent, yet the length byte still counts the two digits of " 12 ".
// With DTMF off, record 52 is empty.
TEST_F(Image, AniOffSendsNoCodeButItsLength) {
  data.common.dtmf = 2;
  data.common.ani_transmit_timing = 1;
  data.common.ani_code = " 12 ";
  const RadioImage image = build();
  EXPECT_EQ(image.record(41), ImageRecord{});
  EXPECT_EQ(image.record(51)[10], 2);
  EXPECT_EQ(image.record(52)[9], 0);
  data.common.dtmf = 1;
  EXPECT_EQ(build().record(52), ImageRecord{});
}

// Record 1 writes the divider bytes 0x00, 0x01. Each channel record carries its own divider:
// 0x1814 / 4 = 1541 for receive and 0x16B0 / 4 = 1452 for transmit.
TEST_F(Image, PerChannelReferenceDividers) {
  data.band = model::band_vhf;
  channel(1, 150.0025, 150.0025);
  const RadioImage image = build(2.5);
  EXPECT_EQ(image.record(1)[1], 0x00);
  EXPECT_EQ(image.record(1)[2], 0x01);
  // Receive: divider 1541 on the local oscillator, N' 0xBA23; transmit: 1452, N' 0x8706.
  const Bytes rx = bytes(image.record(85));
  EXPECT_EQ(Bytes(rx.begin(), rx.begin() + 4), (Bytes{0x18, 0x14, 0xBA, 0x23}));
  const Bytes tx = bytes(image.record(86));
  EXPECT_EQ(Bytes(tx.begin(), tx.begin() + 4), (Bytes{0x16, 0xB0, 0x87, 0x06}));
}

// 121,968 / 7 = 17,424 bytes per pass. Each later pass equals the first, and the stream opens with
// record 1's frame.
TEST_F(Image, SevenIdenticalPasses) {
  channel(1, 450.0, 455.0);
  const RadioImage image = build();
  const std::vector<std::uint8_t> stream = programming_stream(image);
  ASSERT_EQ(stream.size(), 121968u);
  const std::size_t pass = stream.size() / 7;
  for (int p = 1; p < 7; ++p)
    EXPECT_TRUE(std::equal(stream.begin(), stream.begin() + pass, stream.begin() + p * pass));
  EXPECT_EQ(bytes(frame_record(1, image.record(1))),
            Bytes(stream.begin(), stream.begin() + frame_bytes));
}

// 17,424 is 484 frames of 36 bytes, ending with record 484's frame. The pass is also the first
// pass of the programming stream.
TEST_F(Image, TheStreamOfOnePassIsWhatARadioSendsWhenRead) {
  channel(1, 450.0, 455.0);
  const RadioImage image = build();
  const std::vector<std::uint8_t> pass = image_stream(image);
  ASSERT_EQ(pass.size(), 17424u);
  EXPECT_EQ(bytes(frame_record(484, image.record(484))),
            Bytes(pass.end() - frame_bytes, pass.end()));
  const std::vector<std::uint8_t> programmed = programming_stream(image);
  EXPECT_TRUE(std::equal(pass.begin(), pass.end(), programmed.begin()));
}

}  // namespace
}  // namespace transfer
