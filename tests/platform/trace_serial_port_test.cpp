// SPDX-License-Identifier: GPL-3.0-or-later
// The serial trace: bytes in both directions with their times, pauses, silence and faults.
#include "platform/trace_serial_port.h"

#include <gtest/gtest.h>

#include "platform/memory_serial_port.h"
#include "support/failure_kind.h"
#include "support/scratch_files.h"

namespace platform {
namespace {

using testing_support::failure_kind;

// Each test gets a fresh scratch folder and a memory port that reads time from the same fake clock
// the trace is given, so advancing the clock moves both the port's arrivals and the trace's time
// stamps.
struct TraceSerialPort : ::testing::Test {
  testing_support::ScratchFiles dir;
  FakeClock clock;
  MemorySerialPort port{clock};

  // The trace without its two comment lines.
  std::string body() {
    const std::string text = dir.read("trace.txt");
    std::size_t at = 0;
    // Each pass moves just past one newline, so `at` ends at the start of the third line.
    for (int i = 0; i < 2; ++i) at = text.find('\n', at) + 1;
    return text.substr(at);
  }
};

TEST_F(TraceSerialPort, BytesAreLoggedWithTimesSixteenToALineAndPassedOn) {
  port.devices = {"/dev/pts/7"};
  {
    auto created = TracingSerialPort::create(port, clock, dir.file("trace.txt"));
    ASSERT_TRUE(created.ok()) << created.failure().reason;
    std::unique_ptr<TracingSerialPort> trace = std::move(created).value();
    EXPECT_TRUE(trace->open("/dev/pts/7").ok());
    // Eighteen bytes 2 ms apart: the first sixteen fill one line stamped 0.000000, and the
    // seventeenth, sent at 32 ms, opens a second line that the eighteenth joins.
    for (int i = 0; i < 18; ++i) {
      EXPECT_TRUE(trace->write_byte(static_cast<std::uint8_t>(0x40 + i)).ok());
      clock.advance(2 * ms_ns);
    }
    // The clock goes from 36 ms to 46 ms, so 0xAA is stamped 0.046000 on a line of its own.
    clock.advance(10 * ms_ns);  // a stall starts a new line
    EXPECT_TRUE(trace->write_byte(0xAA).ok());
    port.arrive({0x60, 0x70, 0x80}, ms_ns);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(trace->read_byte(100 * ms_ns).ok());
    // The two timed-out reads show as a single line of 200.0 ms of silence, and the drain line
    // comes 200 ms after it, at 0.249000.
    EXPECT_EQ(failure_kind(trace->read_byte(100 * ms_ns)), platform::FailureKind::timed_out);
    EXPECT_EQ(failure_kind(trace->read_byte(100 * ms_ns)), platform::FailureKind::timed_out);
    EXPECT_TRUE(trace->drain().ok());
  }
  ASSERT_EQ(port.written().size(), 19u);
  EXPECT_EQ(port.written()[18].byte, 0xAA);
  EXPECT_EQ(body(),
            "   0.000000 open /dev/pts/7\n"
            "   0.000000 > 40 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F\n"
            "   0.032000 > 50 51\n"
            "   0.046000 > AA\n"
            "   0.047000 < 60 70 80\n"
            "   0.049000 nothing received for 200.0 ms\n"
            "   0.249000 all sent\n");
  // The first of the two header lines that body() skips begins with this title.
  EXPECT_EQ(dir.read("trace.txt").rfind("# mdx4710 serial trace, started ", 0), 0u);
}

TEST_F(TraceSerialPort, FaultsAreLoggedAndAnUnwritableTraceIsRefused) {
  // A folder that does not exist makes create fail, with a reason that names the path.
  const auto refused = TracingSerialPort::create(port, clock, dir.file("no/trace.txt"));
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.failure().reason.find(dir.file("no/trace.txt") + ": cannot be written: "),
            std::string::npos);
  port.devices = {"/dev/pts/7"};
  {
    auto created = TracingSerialPort::create(port, clock, dir.file("trace.txt"));
    ASSERT_TRUE(created.ok());
    std::unique_ptr<TracingSerialPort> trace = std::move(created).value();
    // /dev/ttyS9 is not among port.devices, so the open fails and the trace logs it with the
    // port's reason.
    EXPECT_FALSE(trace->open("/dev/ttyS9").ok());
    ASSERT_TRUE(trace->open("/dev/pts/7").ok());
    // The port takes one more write and then fails, so 0x60 is logged and 0x70 gives a "write
    // failed" line.
    port.fail_writes_after(1);
    EXPECT_TRUE(trace->write_byte(0x60).ok());
    EXPECT_EQ(failure_kind(trace->write_byte(0x70)), platform::FailureKind::failed);
  }
  EXPECT_EQ(body(),
            "   0.000000 open /dev/ttyS9 failed: /dev/ttyS9 is not there\n"
            "   0.000000 open /dev/pts/7\n"
            "   0.000000 > 60\n"
            "   0.000000 write failed: /dev/pts/7: write failed (Input/output error)\n");
}

TEST_F(TraceSerialPort, AFullDiskIsReported) {
  port.devices = {"/dev/pts/7"};
  // /dev/full can be opened but every write to it fails, so the trace is created, yet logging the
  // open already sets write_error.
  auto created = TracingSerialPort::create(port, clock, "/dev/full");
  ASSERT_TRUE(created.ok());
  std::unique_ptr<TracingSerialPort> trace = std::move(created).value();
  ASSERT_TRUE(trace->open("/dev/pts/7").ok());
  EXPECT_FALSE(trace->write_error().empty());
  // finish reports the stored write error. After it, bytes still reach the port but are no longer
  // traced.
  const Result<void> finished = trace->finish();
  ASSERT_FALSE(finished.ok());
  EXPECT_EQ(finished.failure().reason, trace->write_error());
  EXPECT_TRUE(trace->write_byte(0x60).ok()) << "a finished trace hands bytes on untraced";
}

}  // namespace
}  // namespace platform
