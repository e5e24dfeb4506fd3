// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips through the real serial code and a pseudo-terminal with tools/radio_sim as the
// radio: what programming sends is what the radio takes, and what a radio sends is read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/clock.h"
#include "platform/posix_serial_port.h"
#include "support/radio_sim_process.h"
#include "transfer/data_difference.h"
#include "transfer/image_decoder.h"
#include "transfer/image_transfer.h"

namespace transfer {
namespace {

using Sim = testing_support::RadioSimProcess;

std::string temp_path(const char* name) {
  return ::testing::TempDir() + name + std::to_string(getpid());
}

model::ProgrammingData sample(int model, int band) {
  model::ProgrammingData d;
  d.radio_model = static_cast<std::int16_t>(model);
  d.band = static_cast<std::int16_t>(band);
  d.group_count = 2;
  d.channels_per_group[1] = 12;
  d.channels_per_group[2] = 14;
  d.common.dtmf = 2;
  d.common.ani_transmit_timing = 2;
  d.common.ani_code = "12A#" + std::string(28, ' ');
  const double base = band == model::band_vhf ? 150.0 : 450.0;
  for (int c = 1; c <= 26; c += 2) {
    model::ChannelRecord& ch = d.record(c);
    ch.rx_frequency = std::round((base + 0.0125 * c) * 10000.0) / 10000.0;
    ch.tx_frequency =
        c % 4 == 1 ? ch.rx_frequency : std::round((base + 1.0 + 0.025 * c) * 10000.0) / 10000.0;
    ch.rx_tone_type = 2;
    ch.rx_tone_code = static_cast<std::int16_t>(c);
    ch.tx_tone_type = c % 3 == 0 ? 4 : 3;
    ch.tx_tone_code = static_cast<std::int16_t>(c + 40);
    ch.lockout = 2;
    ch.alphabet = "R1 ";
  }
  d.record(3).rx_frequency = band == model::band_vhf ? 150.0025 : 450.0125;  // per-channel on VHF
  for (int g = 3; g <= 9; ++g) d.channels_per_group[static_cast<std::size_t>(g)] = 0;
  return d;
}

TEST(RadioSimRoundTrip, ProgrammingGivesSevenIdenticalPassesOfTheImage) {
  const std::string saved = temp_path("programmed.img");
  Sim sim("record --idle-ms 3000 --save " + saved);
  ASSERT_FALSE(sim.device.empty());
  const model::ProgrammingData data = sample(model::model_kv7700, model::band_uhf);
  const RadioImage image = build_radio_image(data, 6.25);

  platform::PosixSerialPort port;
  platform::FakeClock clock;  // the pty has no baud rate: send as fast as the pty takes it
  SerialLink link(port, clock);
  // Opened by an earlier run, then by this one and once more, as Program after a cancelled
  // Program: every open sets the line up again.
  ASSERT_TRUE(platform::PosixSerialPort{}.open(sim.device).ok());
  ASSERT_TRUE(link.open_port(sim.device).ok());
  ASSERT_TRUE(link.open_port(sim.device).ok());
  const SendOutcome sent = send_image(link, image, nullptr);
  ASSERT_TRUE(sent.ended.ok()) << sent.ended.failure().reason;

  const std::string report = sim.finish();
  EXPECT_NE(report.find("bytes: 121968"), std::string::npos) << report;
  EXPECT_NE(report.find("frames: 3388 bad: 0"), std::string::npos) << report;
  EXPECT_NE(report.find("passes: 7 identical: 7"), std::string::npos) << report;
  EXPECT_NE(report.find("result: complete programming run"), std::string::npos) << report;
  std::ifstream in(saved, std::ios::binary);
  const std::vector<std::uint8_t> first((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  EXPECT_EQ(first, image_stream(image));
  std::remove(saved.c_str());
}

struct Reading : ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Reading, WhatTheRadioSendsIsReadBack) {
  const auto [model, band] = GetParam();
  const model::ProgrammingData data = sample(model, band);
  const double reference = band == model::band_vhf ? 2.5 : 6.25;
  const std::vector<std::uint8_t> stream = image_stream(build_radio_image(data, reference));
  const std::string file = temp_path("radio.img");
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(stream.data()),
             static_cast<std::streamsize>(stream.size()));

  // The radio starts well after the port is set up.
  Sim sim("send " + file + " --start config --delay-ms 1500 --fast --prefix 55,AA --linger-ms 200");
  ASSERT_FALSE(sim.device.empty());
  platform::PosixSerialPort port;
  platform::MonotonicClock clock;
  SerialLink link(port, clock);
  ASSERT_TRUE(link.open_port(sim.device).ok());
  ASSERT_TRUE(link.open_port(sim.device).ok());  // Read cancelled and chosen again
  const ReceiveOutcome got = receive_image(link, nullptr);
  ASSERT_TRUE(got.ended.ok()) << got.ended.failure().reason;
  EXPECT_EQ(got.stream, stream);
  const platform::Result<DecodedImage> decoded =
      decode_radio_image(got.stream, model::ProgrammingData{});
  ASSERT_TRUE(decoded.ok()) << decoded.failure().reason;
  EXPECT_EQ(decoded.value().reference_frequency, reference);
  model::ProgrammingData expected = data;
  expected.common.pri_ch_delay_time = 0.0;  // the radio keeps it only with Busy Channel
  EXPECT_EQ(first_difference(decoded.value().data, expected), "");
  EXPECT_NE(sim.finish().find("sending: 17426 bytes\nsent: 17426\n"), std::string::npos);
  std::remove(file.c_str());
}

// The radio starts sending as soon as the line is set up, before the reading starts (the
// prompt of Read stays while the radio is switched on): every byte is kept by the port. (A
// pseudo-terminal holds a few kilobytes and then makes the radio wait; a serial port's
// driver holds the whole image.)
TEST(RadioSimRoundTrip, AnImageSentBeforeTheReadingStartsIsReadWhole) {
  const std::vector<std::uint8_t> stream =
      image_stream(build_radio_image(sample(model::model_kv7700, model::band_uhf), 6.25));
  const std::string file = temp_path("early.img");
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(stream.data()),
             static_cast<std::streamsize>(stream.size()));
  Sim sim("send " + file + " --start config --fast --linger-ms 200");
  ASSERT_FALSE(sim.device.empty());
  platform::PosixSerialPort port;
  platform::MonotonicClock clock;
  SerialLink link(port, clock);
  ASSERT_TRUE(link.open_port(sim.device).ok());
  // Only once the radio's first byte is on the line does the reading begin.
  ASSERT_EQ(sim.next_line(), "sending: 17424 bytes");
  const ReceiveOutcome got = receive_image(link, nullptr);
  ASSERT_TRUE(got.ended.ok()) << got.ended.failure().reason;
  EXPECT_EQ(got.stream, stream);
  EXPECT_EQ(sim.next_line(), "sent: 17424");
  std::remove(file.c_str());
}

INSTANTIATE_TEST_SUITE_P(ModelsAndBands, Reading,
                         ::testing::Values(std::tuple{model::model_kv7700, model::band_uhf},
                                           std::tuple{model::model_vr580, model::band_uhf},
                                           std::tuple{model::model_kv7700, model::band_vhf},
                                           std::tuple{model::model_vr580, model::band_vhf}));

}  // namespace
}  // namespace transfer
