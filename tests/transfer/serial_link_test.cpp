// SPDX-License-Identifier: GPL-3.0-or-later
// The radio link on an in-memory port and a fake clock: port detection, pacing, the header
// wait and the receive time-out, without waiting a real second.
#include "transfer/serial_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/memory_serial_port.h"
#include "support/failure_kind.h"

namespace transfer {
namespace {

using testing_support::failure_kind;

using platform::ms_ns;
using platform::Nanos;

// Members are built in declaration order, and the port takes the clock while the link takes both,
// so this order must stay. SetUp leaves ttyUSB0 as the only device and opens it, and a failed open
// stops the test before its body runs.
struct Link : ::testing::Test {
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  SerialLink link{port, clock};
  void SetUp() override {
    port.devices = {"/dev/ttyUSB0"};
    ASSERT_TRUE(link.open_port("/dev/ttyUSB0").ok());
  }
  // For n written bytes this gives the n - 1 differences between consecutive write times, and it
  // gives none for zero or one byte.
  std::vector<Nanos> gaps() const {
    std::vector<Nanos> g;
    const auto& w = port.written();
    for (std::size_t i = 1; i < w.size(); ++i) g.push_back(w[i].at - w[i - 1].at);
    return g;
  }
};

// COM1 is ttyS0, else ttyUSB0, else ttyACM0; COM2 the same with 1; a device named on the
// command line replaces its port's candidates.
TEST(DetectPorts, CandidatesInOrderAndNamedDevices) {
  // An empty option means no device was named on the command line, and an empty expected port
  // means nothing was found.
  struct Case {
    std::set<std::string> devices;
    std::string com1_option, com2_option;
    std::string com1, com2;
  };
  const Case cases[] = {
      {{"/dev/ttyS0", "/dev/ttyS1"}, "", "", "/dev/ttyS0", "/dev/ttyS1"},
      {{"/dev/ttyUSB0", "/dev/ttyS1", "/dev/ttyUSB1"}, "", "", "/dev/ttyUSB0", "/dev/ttyS1"},
      {{"/dev/ttyUSB1"}, "", "", "", "/dev/ttyUSB1"},
      {{"/dev/ttyACM0", "/dev/ttyACM1"}, "", "", "/dev/ttyACM0", "/dev/ttyACM1"},
      {{"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyACM1", "/dev/ttyS1"},
       "",
       "",
       "/dev/ttyUSB0",
       "/dev/ttyS1"},
      {{"/dev/ttyS0", "/dev/pts/7"}, "/no/such/device", "/dev/pts/7", "", "/dev/pts/7"},
      {{}, "", "", "", ""},
  };
  // One port serves every case, and each case replaces its device set.
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  for (const Case& c : cases) {
    port.devices = c.devices;
    const DetectedPorts d = detect_ports(port, c.com1_option, c.com2_option);
    EXPECT_EQ(d.com1, c.com1);
    EXPECT_EQ(d.com2, c.com2);
  }
  EXPECT_EQ(port_candidates_text(2), "/dev/ttyS1, /dev/ttyUSB1 or /dev/ttyACM1");
}

// With 1000 bytes there are 999 gaps of 2 ms, so the last byte goes out 1998 ms after the first.
// Byte 300 is 44 on the line, because send_byte keeps the low eight bits.
TEST_F(Link, BytesGoOutEveryTwoMilliseconds) {
  EXPECT_EQ(link.calibrate_delay(), 0);
  const Nanos start = clock.now();
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(link.send_byte(i).ok());
  ASSERT_TRUE(link.finish_sending().ok());
  EXPECT_EQ(port.drains(), 1);
  const std::vector<Nanos> g = gaps();
  EXPECT_TRUE(std::all_of(g.begin(), g.end(), [](Nanos x) { return x == 2 * ms_ns; }));
  EXPECT_EQ(port.written().back().at - start, 999 * 2 * ms_ns);
  EXPECT_EQ(port.written()[300].byte, 300 & 0xFF);
}

// The delayed write of byte 50 makes gap 49 equal 2 + 9 = 11 ms. The pace then restarts from that
// late write instead of sending catch-up bytes close together.
TEST_F(Link, ALateWriteMovesTheScheduleOnWithoutABurst) {
  port.write_delay(50, 9 * ms_ns);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(link.send_byte(0x55).ok());
  const std::vector<Nanos> g = gaps();
  EXPECT_EQ(g[49], 11 * ms_ns);  // the slow write
  EXPECT_EQ(g[50], 2 * ms_ns);   // then the old pace again, from the late write
  EXPECT_GE(*std::min_element(g.begin(), g.end()), min_byte_gap_ns);
}

// Half a millisecond late gives gap 9 of 2.5 ms and gap 10 of 1.5 ms. Byte 11 is therefore back on
// its original slot, which shows that small lateness is absorbed rather than shifting the
// schedule.
TEST_F(Link, ASlightlyLateWriteKeepsTheSchedule) {
  port.write_delay(10, ms_ns / 2);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(link.send_byte(0).ok());
  const std::vector<Nanos> g = gaps();
  EXPECT_EQ(g[9], 2 * ms_ns + ms_ns / 2);
  EXPECT_EQ(g[10], 2 * ms_ns - ms_ns / 2);
  EXPECT_EQ(g[11], 2 * ms_ns);
  EXPECT_GE(*std::min_element(g.begin(), g.end()), min_byte_gap_ns);
}

// The first three writes succeed and the fourth fails, and its reason names the open device.
TEST_F(Link, AWriteErrorIsReported) {
  port.fail_writes_after(3);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(link.send_byte(0).ok());
  const platform::Result<void> r = link.send_byte(0);
  EXPECT_EQ(failure_kind(r), platform::FailureKind::failed);
  EXPECT_NE(r.failure().reason.find("/dev/ttyUSB0"), std::string::npos);
}

// The stray 0x55 is skipped and 0x60 0x70 0x80 are consumed as the header, which leaves 0x90 as
// the next byte.
TEST_F(Link, HeaderAfterAStrayByte) {
  port.arrive({0x55, 0x60, 0x70, 0x80, 0x90}, ms_ns);
  EXPECT_TRUE(link.wait_for_header(nullptr).ok());
  const platform::Result<std::uint8_t> next = link.receive_byte();
  ASSERT_TRUE(next.ok());
  EXPECT_EQ(next.value(), 0x90);
}

// After a 0x60 a second 0x60 breaks the match, so 0x70 0x80 never complete a header and the wait
// runs to its full time-out.
TEST_F(Link, ASecondStartByteDoesNotRestartTheHeader) {
  const Nanos start = clock.now();
  port.arrive({0x60, 0x60, 0x70, 0x80}, ms_ns);
  EXPECT_EQ(failure_kind(link.wait_for_header(nullptr)), platform::FailureKind::timed_out);
  EXPECT_GE(clock.now() - start, header_timeout_ticks * tick_ns);
}

// The time-out counts from the start of the wait, and a stream of 0x60 bytes does not extend it.
TEST_F(Link, HeaderTimeOutRunsAcrossAllBytes) {
  const Nanos start = clock.now();
  port.arrive(std::vector<std::uint8_t>(20'000, 0x60), 10 * ms_ns);  // 200 s of noise
  EXPECT_EQ(failure_kind(link.wait_for_header(nullptr)), platform::FailureKind::timed_out);
  const Nanos waited = clock.now() - start;
  EXPECT_GE(waited, header_timeout_ticks * tick_ns);
  EXPECT_LT(waited, header_timeout_ticks * tick_ns + 20 * ms_ns);  // about 82.4 s
}

// A radio switched on while the prompt still showed: its bytes came long before the wait.
TEST_F(Link, BytesThatCameBeforeTheHeaderWaitAreKept) {
  // The bytes arrive 300 s before the wait starts and are still matched, because the port queues
  // them.
  port.arrive({0x60, 0x70, 0x80, 0x90}, ms_ns);
  clock.advance(300'000 * ms_ns);
  ASSERT_TRUE(link.wait_for_header(nullptr).ok());
  EXPECT_EQ(link.receive_byte().value(), 0x90);
}

// The cancel check returns true on its third call, and three checks fit inside 300 ms of clock
// time.
TEST_F(Link, EscCancelsTheHeaderWait) {
  const Nanos start = clock.now();
  int asked = 0;
  const platform::Result<void> r = link.wait_for_header([&] { return ++asked == 3; });
  EXPECT_EQ(failure_kind(r), platform::FailureKind::cancelled);
  EXPECT_LE(clock.now() - start, 300 * ms_ns);
}

// A hung-up line ends the wait as failed, not as timed out.
TEST_F(Link, ALineThatGoesDownEndsTheWait) {
  port.arrive({0x60});
  port.hang_up_when_empty();
  EXPECT_EQ(failure_kind(link.wait_for_header(nullptr)), platform::FailureKind::failed);
}

// With no bytes, receive_byte waits exactly receive_timeout_ticks ticks and then gives up.
TEST_F(Link, ReceiveTimesOutAfterAHundredTicks) {
  const Nanos start = clock.now();
  EXPECT_EQ(failure_kind(link.receive_byte()), platform::FailureKind::timed_out);
  EXPECT_EQ(clock.now() - start, receive_timeout_ticks * tick_ns);
  port.arrive({0x00, 0x42}, 5000 * ms_ns);  // 5.0 s apart: inside the 5.49 s time-out
  EXPECT_EQ(link.receive_byte().value(), 0x00);
  EXPECT_EQ(link.receive_byte().value(), 0x42);
}

}  // namespace
}  // namespace transfer
