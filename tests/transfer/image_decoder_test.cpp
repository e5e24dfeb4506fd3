// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a radio's image: round trips through the image builder, the reading rules that
// differ from a plain inverse, and impossible images refused.
#include "transfer/image_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "model/number_text.h"
#include "transfer/data_difference.h"
#include "transfer/radio_image.h"

namespace transfer {
namespace {

// Sets data byte `byte` (1..16) of record k inside a stream.
void poke(std::vector<std::uint8_t>& s, int k, int byte, int value) {
  // Each record's frame takes 36 bytes, starting at 36 × (k − 1): four address bytes, then two
  // bytes per data byte. The high nibble goes into 0x40 + nibble and the low nibble into 0x50 +
  // nibble. For example, the value 0x27 in byte 1 of record 1 lands at offsets 4 and 5 as 0x42,
  // 0x57.
  const std::size_t at = static_cast<std::size_t>(36 * (k - 1) + 4 + 2 * (byte - 1));
  s[at] = static_cast<std::uint8_t>(0x40 + (value >> 4));
  s[at + 1] = static_cast<std::uint8_t>(0x50 + (value & 0x0F));
}

// A frequency as typed: the double nearest its four-decimal text.
double mhz(double f) {
  // Rounding the scaled value gives the same double the text would parse to. For example, 450.0 +
  // 0.0125 × 3 becomes 4500375 / 10000, so sums built in a loop compare equal to what the decoder
  // returns.
  return std::round(f * 10000.0) / 10000.0;
}

// The image is built from `data` at the given reference and turned into a one-pass stream. It is
// then decoded against an empty ProgrammingData, so only the image decides what comes back.
struct Decode : ::testing::Test {
  model::ProgrammingData data;
  platform::Result<DecodedImage> read_back(double reference) {
    return decode_radio_image(image_stream(build_radio_image(data, reference)),
                              model::ProgrammingData{});
  }
};

TEST(NormaliseFrequency, CutsToHundredHertzAndPullsTheLastDigit) {
  const struct {
    double in, out;
  } cases[] = {{450.01999999, 450.02},
               {150.01249924, 150.0125},
               {160.0001, 160.0},
               {449.99999, 450.0},
               {450.0999, 450.1},
               {450.0199, 450.02},
               {450.0126, 450.0125},
               {450.0124, 450.0125},
               {450.0121, 450.012},
               {450.0, 450.0},
               {450.00000076, 450.0},
               {450.0125, 450.0125},
               {0.5, 0.5}};
  // The streamed input names the failing case.
  for (const auto& c : cases) EXPECT_EQ(normalise_frequency(c.in), c.out) << c.in;
}

// The decimal rule on the text itself, as the decoder once applied it: cut the text after
// four places and mend the last digit, then read it back.
double normalised_by_text(double f) {
  std::string text = model::number_text(f);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return f;
  const bool negative = text[0] == '-';
  const std::string whole = text.substr(1, point - 1);
  // A fraction shorter than four digits is padded, so 450.5 becomes "5000"; a longer one is cut,
  // never rounded.
  std::string frac = text.substr(point + 1, 4);
  frac.resize(4, '0');
  long integer = whole.empty() ? 0 : std::strtol(whole.c_str(), nullptr, 10);
  // Left-pads with zeros to the width, so digits(2, 2) is "02". The min() keeps the pad count from
  // going negative.
  auto digits = [](int value, int width) {
    std::string s = std::to_string(value);
    return std::string(static_cast<std::size_t>(width) - std::min<std::size_t>(s.size(), width),
                       '0') +
           s;
  };
  // The carries are tested from the widest run of nines down, so no carry outgrows its width.
  // "9999" moves into the integer; "0999" becomes "1000"; "0199" becomes "0200"; "0129" becomes
  // "0130".
  if (frac == "9999") {
    integer += 1;
    frac = "0000";
  } else if (frac.compare(1, 3, "999") == 0) {
    frac = digits(frac[0] - '0' + 1, 1) + "000";
  } else if (frac.compare(2, 2, "99") == 0) {
    frac = digits(std::stoi(frac.substr(0, 2)) + 1, 2) + "00";
  } else if (frac[3] == '9') {
    frac = digits(std::stoi(frac.substr(0, 3)) + 1, 3) + "0";
  } else if (frac[3] == '1') {
    frac = frac.substr(0, 3) + "0";
  } else if (frac[3] == '4' || frac[3] == '6') {
    frac = frac.substr(0, 3) + "5";
  }
  // The sign is put back in front of the integer, and strtod reads the rebuilt text.
  const std::string result = (negative ? "-" : "") + std::to_string(integer) + "." + frac;
  return std::strtod(result.c_str(), nullptr);
}

// The arithmetic rule must match the text rule bit for bit. The first loop draws 50,000 values in
// ±1100. The second walks each 100 Hz step from 138.0 to 142.9999, each also offset by ±1e-9 and
// ±0.00004, right beside the cut and carry boundaries. The last loop tries signed zero, values
// just below 0 and 1, and very large magnitudes.
TEST(NormaliseFrequency, SameAsTheRuleAppliedToTheText) {
  std::mt19937_64 rng(4710);
  std::uniform_real_distribution<double> anywhere(-1100.0, 1100.0);
  const auto check = [](double f) {
    // ASSERT_EQ inside the lambda leaves only the lambda on failure, so the loops go on checking
    // the other values.
    ASSERT_EQ(normalise_frequency(f), normalised_by_text(f)) << model::number_text(f);
  };
  for (int n = 0; n < 50'000; ++n) check(anywhere(rng));
  for (long k = 0; k < 50'000; ++k) {
    const double f = 138.0 + static_cast<double>(k) / 10000.0;
    check(f), check(f + 1e-9), check(f - 1e-9), check(f + 0.00004), check(f - 0.00004);
  }
  for (const double f : {0.0, -0.0, -0.00001, 0.99999, 1e15, 123456789012.99995, 9e11 + 0.9999})
    check(f);
}

TEST(BatteryTime, NearestFiftyWithTwentyFiveRoundingDown) {
  EXPECT_EQ(battery_time(98), 800);  // 802.8 -> 803 -> 800
  EXPECT_EQ(battery_time(24), 200);
  EXPECT_EQ(battery_time(3), 0);   // 24.6 -> 25: exactly 25 rounds down
  EXPECT_EQ(battery_time(6), 50);  // 49.2 -> 49
}

// Two groups hold 12 and 20 channels, and every third channel from 1 to 31 is filled. Odd channels
// are simplex; even channels get their own transmit frequency.
TEST_F(Decode, UhfKv7700RoundTrip) {
  data.group_count = 2;
  data.channels_per_group[1] = 12;
  data.channels_per_group[2] = 20;
  data.common.ctcss_reverse_burst = 2;
  data.common.tx_scan_clear = 2;
  for (int c = 1; c <= 32; c += 3) {
    auto& ch = data.record(c);
    // mhz() keeps the expected frequencies equal to the normalised doubles the decoder gives.
    ch.rx_frequency = mhz(450.0 + 0.0125 * c);
    ch.tx_frequency = c % 2 ? ch.rx_frequency : mhz(455.0125 + c * 0.025);
    ch.rx_tone_type = 2;
    ch.rx_tone_code = static_cast<std::int16_t>(c);
    ch.tx_tone_type = 3;
    ch.tx_tone_code = static_cast<std::int16_t>(100 - c);
    ch.tx_timer = 2;
    ch.lockout = static_cast<std::int16_t>(1 + c % 3);
    ch.alphabet = "Q7#";
  }
  // Channel 4 is even, so it had a transmit frequency; clearing it checks how an empty transmit
  // side reads back.
  data.record(4).tx_frequency = 0.0;
  const platform::Result<DecodedImage> got = read_back(6.25);
  ASSERT_TRUE(got.ok()) << got.failure().reason;
  EXPECT_EQ(got.value().reference_frequency, 6.25);
  model::ProgrammingData expected = data;
  // The decoder reports the ANI code as 32 spaces even though the data never set one.
  expected.common.ani_code = std::string(32, ' ');
  expected.common.pri_ch_delay_time = 0.0;  // only sent with Busy Channel
  // Only the two groups set up above come back; the counts of groups 3 to 9 read as zero.
  for (int g = 3; g <= 9; ++g) expected.channels_per_group[static_cast<std::size_t>(g)] = 0;
  // An empty transmit frequency carries neither tone nor switches.
  expected.record(4).tx_tone_type = 1;
  expected.record(4).tx_tone_code = 1;
  expected.record(4).tx_timer = 1;
  expected.record(4).lockout = 1;
  EXPECT_EQ(first_difference(got.value().data, expected), "");
}

// VHF at a 2.5 kHz reference, with frequencies such as 150.0025 and 174.9925 that fall off the 5
// kHz steps. Each channel transmits on another entry of the list (channel c on entry (c + 1) % 5),
// so receive and transmit always differ. The battery times 800 and 200 are values battery_time
// gives back exactly.
TEST_F(Decode, VhfVr580PerChannelRoundTrip) {
  data.band = model::band_vhf;
  data.radio_model = model::model_vr580;
  data.common.dtmf = 1;
  data.common.ani_code = "   ";
  data.common.battery_save = 2;
  data.common.battery_save_on_time = 800;
  data.common.battery_save_off_time = 200;
  data.common.battery_save_resume_time = 8;
  data.common.time_out_timer = 2;
  data.common.tx_time_out_time = 3.0;
  data.common.tx_inhibit_time = 20;
  data.common.dual_watch_pause = 2;
  data.common.pri_ch_delay_time = 1.5;
  const double freqs[] = {150.0025, 151.0075, 136.5, 174.9925, 160.0};
  for (int c = 1; c <= 5; ++c) {
    data.record(c).rx_frequency = freqs[c - 1];
    data.record(c).tx_frequency = freqs[(c + 1) % 5];
    data.record(c).tx_low_power = 2;
    data.record(c).rx_tone_type = 4;
    data.record(c).rx_tone_code = 1;
  }
  const platform::Result<DecodedImage> got = read_back(2.5);
  ASSERT_TRUE(got.ok()) << got.failure().reason;
  EXPECT_EQ(got.value().reference_frequency, 2.5);
  model::ProgrammingData expected = data;
  for (int g = 2; g <= 9; ++g) expected.channels_per_group[static_cast<std::size_t>(g)] = 0;
  EXPECT_EQ(first_difference(got.value().data, expected), "");
}

// The emergency code "101" comes back as "1 1": digit_code maps both '0' and ' ' to 0, and the
// decoder reads a zero as a space. The DTMF on and off times come back as 160 and 80 though the
// data left them unset.
TEST_F(Decode, AniAndEmergencyCodes) {
  data.common.dtmf = 2;
  data.common.ani_transmit_timing = 2;
  data.common.ani_code = "12A#";
  data.emergency_group = 1;
  data.emergency_record = 3;
  data.record(3).rx_frequency = 450.0;
  data.record(3).tx_frequency = 450.0;
  data.record(3).emergency_code = "101";
  data.record(3).ani_emergency = 3;
  data.record(5).rx_frequency = 451.0;
  data.record(5).tx_frequency = 451.0;
  data.record(5).ani_emergency = 2;
  const platform::Result<DecodedImage> got = read_back(6.25);
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(got.value().data.common.ani_code, "12A#" + std::string(28, ' '));
  EXPECT_EQ(got.value().data.record(3).emergency_code.str(), "1 1" + std::string(30, ' '));
  EXPECT_EQ(got.value().data.record(3).ani_emergency, 3);
  EXPECT_EQ(got.value().data.record(5).ani_emergency, 2);
  EXPECT_EQ(got.value().data.emergency_record, 3);
  EXPECT_EQ(got.value().data.common.dtmf_tone_on, 160);
  EXPECT_EQ(got.value().data.common.dtmf_tone_off, 80);
}

// The twelve channels of group 1 share priority 2 on records 2 and 9. Only record 9, the later
// one, keeps priority 2, and record 2 falls back to 1. This matches the builder, which stores a
// single channel per priority per group.
TEST_F(Decode, OnlyTheHighestPriorityChannelOfAGroupComesBack) {
  for (int c = 1; c <= 12; ++c) data.record(c).rx_frequency = 450.0;
  data.record(2).priority = 2;
  data.record(9).priority = 2;
  data.record(4).priority = 3;
  const platform::Result<DecodedImage> got = read_back(6.25);
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(got.value().data.record(2).priority, 1);
  EXPECT_EQ(got.value().data.record(9).priority, 2);
  EXPECT_EQ(got.value().data.record(4).priority, 3);
}

// Byte 15 of record 1 carries model and band together; a default build writes 0x99 there. Each
// case overwrites that one byte of the same stream before decoding it.
TEST_F(Decode, ModelAndBandFromTheLastByteButOne) {
  std::vector<std::uint8_t> s = image_stream(build_radio_image(data, 5.0));
  const struct {
    int byte, model, band;
  } cases[] = {{0x90, model::model_vr580, model::band_vhf},
               {0x91, model::model_vr580, model::band_uhf},
               {0x98, model::model_kv7700, model::band_vhf},
               {0x42, model::model_kv7700, model::band_uhf}};
  for (const auto& c : cases) {
    poke(s, 1, 15, c.byte);
    const platform::Result<DecodedImage> got = decode_radio_image(s, data);
    EXPECT_EQ(got.value().data.radio_model, c.model);
    EXPECT_EQ(got.value().data.band, c.band);
  }
}

// Bytes 2 and 3 of record 1 form a 16-bit value whose quarter is the divider. 0x2750 gives 2516,
// which works out to 5.008 kHz and is pulled to the 5 kHz step. 0x13B0 gives 1260, which is
// already exactly 10 kHz.
TEST_F(Decode, ReferenceSnapsToTheNearestStep) {
  std::vector<std::uint8_t> s = image_stream(build_radio_image(data, 5.0));
  poke(s, 1, 2, 0x27);
  poke(s, 1, 3, 0x50);  // 10064 / 4 = 2516 -> 5.008 kHz
  EXPECT_EQ(decode_radio_image(s, data).value().reference_frequency, 5.0);
  poke(s, 1, 2, 0x13);
  poke(s, 1, 3, 0xB0);  // 5040 / 4 = 1260 -> 10 kHz stays as computed
  EXPECT_EQ(decode_radio_image(s, data).value().reference_frequency, 10.0);
}

// Group count sits in record 11 byte 1. Each group's last and first channel sit in bytes 1 and 2
// of records 12 onward. The reference divider sits in bytes 2 and 3 of record 1.
TEST_F(Decode, ImpossibleImagesAreRefused) {
  const std::vector<std::uint8_t> good = image_stream(build_radio_image(data, 6.25));
  const struct {
    int record, byte, value;
    const char* what;
  } cases[] = {
      {11, 1, 0, "no group"},
      {11, 1, 10, "ten groups"},
      {12, 1, 3, "group ending before it starts"},  // first record 1 .. last 3? no: byte 2
      {1, 2, 0, "zero reference divider"},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> s = good;
    poke(s, c.record, c.byte, c.value);
    // The group case also sets the first channel to 5 after the last was set to 3. The divider
    // case also clears byte 3, so both divider bytes are zero.
    if (c.record == 12) poke(s, 12, 2, 5);  // 3 - 5 + 1 = -1 channels
    if (c.record == 1) poke(s, 1, 3, 0);
    const platform::Result<DecodedImage> got = decode_radio_image(s, data);
    EXPECT_FALSE(got.ok()) << c.what;
    EXPECT_FALSE(got.failure().reason.empty()) << c.what;
  }
  // Nine groups of 23 consecutive channels, written into records 12 to 20 as last and first, add
  // up to 207 channels, which the decoder refuses. A stream cut to 17,000 bytes, short of one
  // 17,424-byte pass, is refused too.
  std::vector<std::uint8_t> big = good;
  poke(big, 11, 1, 9);
  for (int g = 1; g <= 9; ++g) {
    poke(big, 11 + g, 1, 23 * g);  // 23 channels each: 207 in all
    poke(big, 11 + g, 2, 23 * (g - 1) + 1);
  }
  EXPECT_FALSE(decode_radio_image(big, data).ok());
  EXPECT_FALSE(decode_radio_image(std::span(good).first(17000), data).ok());
}

// Bytes 7 and 8 of record 11 hold the emergency group and record. Each case points outside the one
// group of twelve channels: record 250 or 13, group 12 or 2, or a zero group or record. Decoding
// still succeeds. The pair is reported in dropped_emergency, the designation is cleared, and no
// channel keeps ani_emergency 3 or any emergency code.
TEST_F(Decode, AnEmergencyChannelOutsideTheGroupsIsDroppedNotTheImage) {
  for (int c = 1; c <= 12; ++c)
    data.record(c).rx_frequency = data.record(c).tx_frequency = 450.0 + 0.025 * c;
  data.emergency_group = 1;
  data.emergency_record = 5;
  data.record(5).ani_emergency = 3;
  data.record(5).emergency_code = "911";
  const std::vector<std::uint8_t> good = image_stream(build_radio_image(data, 6.25));
  const struct {
    int group, record;
  } cases[] = {{1, 250}, {12, 5}, {2, 5}, {1, 13}, {0, 5}, {1, 0}};
  for (const auto& c : cases) {
    std::vector<std::uint8_t> s = good;
    poke(s, 11, 7, c.group);
    poke(s, 11, 8, c.record);
    const platform::Result<DecodedImage> got = decode_radio_image(s, model::ProgrammingData{});
    ASSERT_TRUE(got.ok()) << c.group << "/" << c.record << ": " << got.failure().reason;
    ASSERT_TRUE(got.value().dropped_emergency.has_value()) << c.group << "/" << c.record;
    EXPECT_EQ(*got.value().dropped_emergency, (model::EmergencyDesignation{c.group, c.record}));
    EXPECT_EQ(got.value().data.emergency_group, 0);
    EXPECT_EQ(got.value().data.emergency_record, 0);
    for (int r = 1; r <= model::max_records; ++r) {
      EXPECT_NE(got.value().data.record(r).ani_emergency, 3) << "record " << r;
      EXPECT_EQ(got.value().data.record(r).emergency_code.str(), std::string(33, ' '))
          << "record " << r;
    }
    // Record 12 is 450.0 + 0.025 × 12; its reading shows the rest of the image was still decoded.
    EXPECT_EQ(got.value().data.record(12).rx_frequency, 450.3);  // the rest is read
  }
  // The untouched image keeps the designation on record 5, which shows the drop comes only from
  // the bad pair.
  const platform::Result<DecodedImage> kept = decode_radio_image(good, model::ProgrammingData{});
  EXPECT_FALSE(kept.value().dropped_emergency.has_value());
  EXPECT_EQ(kept.value().data.emergency_record, 5);
  EXPECT_EQ(kept.value().data.record(5).ani_emergency, 3);
}

TEST_F(Decode, PerChannelRecordWithoutDividerIsRefused) {
  data.band = model::band_vhf;
  data.record(1).rx_frequency = 150.0025;
  std::vector<std::uint8_t> s = image_stream(build_radio_image(data, 2.5));
  // Bytes 1 and 2 of record 85 hold the channel's own divider bytes, which are split as (high ×
  // 256 + low) / 4 with bit 16 in the low bit of the low byte. The values 0 and 1 therefore give
  // divider 0 with bit 16 set.
  poke(s, 85, 1, 0);
  poke(s, 85, 2, 1);  // divider 0, bit 16 set
  EXPECT_FALSE(decode_radio_image(s, data).ok());
}

// In record 12, byte 3 holds group 1's priority-2 channel and byte 5 its priority-3 channel.
// Pointing them at 250 and at 0 must not fail the decode, and every one of the 200 checked records
// keeps priority 1.
TEST_F(Decode, OutOfRangePriorityIndicesAreIgnored) {
  std::vector<std::uint8_t> s = image_stream(build_radio_image(data, 6.25));
  poke(s, 12, 3, 250);
  poke(s, 12, 5, 0);
  const platform::Result<DecodedImage> got = decode_radio_image(s, data);
  ASSERT_TRUE(got.ok());
  for (int c = 1; c <= 200; ++c) EXPECT_EQ(got.value().data.record(c).priority, 1);
}

}  // namespace
}  // namespace transfer
