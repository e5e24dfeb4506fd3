// SPDX-License-Identifier: GPL-3.0-or-later
// Whole images over the link on an in-memory port and a fake clock: seven passes, Esc, a
// pulled adapter; a reading with stray bytes, no header, a radio that stops, and Esc.
#include "transfer/image_transfer.h"

#include <gtest/gtest.h>

#include "platform/memory_serial_port.h"
#include "support/failure_kind.h"
#include "transfer/image_decoder.h"

namespace transfer {
namespace {

using testing_support::failure_kind;

using platform::ms_ns;

// The memory port and the link share the fake clock, so every timing below is read off that clock.
// SetUp opens the only listed device and builds a one-channel image; `pass` is that image's
// one-pass stream.
struct Transfer : ::testing::Test {
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  SerialLink link{port, clock};
  model::ProgrammingData data;
  RadioImage image;
  std::vector<std::uint8_t> pass;
  void SetUp() override {
    port.devices = {"/dev/ttyS0"};
    ASSERT_TRUE(link.open_port("/dev/ttyS0").ok());
    data.record(1).rx_frequency = 450.0125;
    data.record(1).tx_frequency = 455.0125;
    image = build_radio_image(data, 6.25);
    pass = image_stream(image);
  }
};

// 121,968 bytes is seven passes of 17,424. The last byte is written 121,967 × 2 ms after the
// start, that is 2 ms between bytes. The port is drained exactly once.
TEST_F(Transfer, SevenPassesAtTwoMillisecondsAByte) {
  const platform::Nanos start = clock.now();
  const SendOutcome out = send_image(link, image, [] { return false; });
  EXPECT_TRUE(out.ended.ok());
  ASSERT_EQ(out.bytes_sent, 121968);
  std::vector<std::uint8_t> sent;
  for (const auto& w : port.written()) sent.push_back(w.byte);
  EXPECT_EQ(sent, programming_stream(image));
  EXPECT_EQ(port.written().back().at - start, 121967LL * 2 * ms_ns);  // about 244 s
  EXPECT_EQ(port.drains(), 1);
}

// The cancel check answers true on its third call, and exactly three whole frames go out, so no
// frame is cut short.
TEST_F(Transfer, EscStopsAfterTheFrameInProgress) {
  int asked = 0;
  const SendOutcome out = send_image(link, image, [&] { return ++asked == 3; });
  EXPECT_EQ(failure_kind(out.ended), platform::FailureKind::cancelled);
  EXPECT_EQ(out.bytes_sent, 3 * frame_bytes);
  EXPECT_EQ(port.written().size(), 3u * frame_bytes);
}

// Writes fail after 1,000 bytes. A null cancel check is accepted, and the failure reason names the
// device.
TEST_F(Transfer, APulledAdapterEndsProgrammingAsAFailure) {
  port.fail_writes_after(1000);
  const SendOutcome out = send_image(link, image, nullptr);
  EXPECT_EQ(failure_kind(out.ended), platform::FailureKind::failed);
  EXPECT_EQ(out.bytes_sent, 1000);
  EXPECT_NE(out.ended.failure().reason.find("/dev/ttyS0"), std::string::npos);
}

// The second argument of arrive() spaces the bytes in nanoseconds; the time bound further down
// adds 5000 × 1,250,000 to nanosecond values. The stray 0x55 ahead of the image is skipped, and
// the stream returned is the pass alone.
TEST_F(Transfer, ReceivesAnImageAfterAStrayByte) {
  std::vector<std::uint8_t> sent = pass;
  sent.insert(sent.begin(), 0x55);
  port.arrive(sent, 1'250'000);
  const ReceiveOutcome out = receive_image(link, nullptr);
  ASSERT_TRUE(out.ended.ok());
  EXPECT_EQ(out.stream, pass);
  const platform::Result<DecodedImage> d = decode_radio_image(out.stream, model::ProgrammingData{});
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.value().data.record(1).tx_frequency, 455.0125);
}

// The progress call comes once per frame: 484 times, from 36 bytes up to the full 17,424.
TEST_F(Transfer, TheReceptionTellsTheBytesAfterEveryFrame) {
  port.arrive(pass, 1'250'000);
  std::vector<long> told;
  const ReceiveOutcome out = receive_image(link, nullptr, [&](long n) { told.push_back(n); });
  ASSERT_TRUE(out.ended.ok());
  ASSERT_EQ(told.size(), static_cast<std::size_t>(image_records));
  EXPECT_EQ(told.front(), frame_bytes);
  EXPECT_EQ(told.back(), image_stream_bytes);
}

TEST_F(Transfer, NoHeaderFromASilentRadio) {
  const platform::Nanos start = clock.now();
  EXPECT_EQ(failure_kind(receive_image(link, nullptr).ended), platform::FailureKind::no_header);
  EXPECT_GE(clock.now() - start, header_timeout_ticks * tick_ns);
}

// All noise bytes are below 0x60, while a frame's first address byte is 0x60 or 0x61, so no frame
// can start anywhere in it.
TEST_F(Transfer, GarbageNeverMakesAHeader) {
  std::vector<std::uint8_t> noise;
  for (int i = 0; i < 80'000; ++i) noise.push_back(static_cast<std::uint8_t>((i * 7) % 0x60));
  port.arrive(noise, 1'250'000);
  EXPECT_EQ(failure_kind(receive_image(link, nullptr).ended), platform::FailureKind::no_header);
}

TEST_F(Transfer, ARadioThatStopsEndsTheReadingAtTheFirstTimeOut) {
  // The radio stops after 5,000 bytes, and the stream keeps exactly what arrived.
  port.arrive(std::vector<std::uint8_t>(pass.begin(), pass.begin() + 5000), 1'250'000);
  const ReceiveOutcome out = receive_image(link, nullptr);
  EXPECT_EQ(failure_kind(out.ended), platform::FailureKind::timed_out);
  EXPECT_EQ(out.stream.size(), 5000u);
  // One time-out of 100 ticks after the last byte, not one per missing byte.
  EXPECT_LT(clock.now(), 1000 * ms_ns + 5000LL * 1'250'000 + 101 * tick_ns);
}

TEST_F(Transfer, EscCancelsTheWaitForTheRadio) {
  EXPECT_EQ(failure_kind(receive_image(link, [] { return true; }).ended),
            platform::FailureKind::cancelled);
}

// With no spacing given and a hang-up once the buffer empties, the reading ends as a failure, not
// as a time-out.
TEST_F(Transfer, ALineThatDropsMidImageFails) {
  port.arrive(std::vector<std::uint8_t>(pass.begin(), pass.begin() + 100));
  port.hang_up_when_empty();
  const ReceiveOutcome out = receive_image(link, nullptr);
  EXPECT_EQ(failure_kind(out.ended), platform::FailureKind::failed);
  EXPECT_FALSE(out.ended.failure().reason.empty());
}

}  // namespace
}  // namespace transfer
