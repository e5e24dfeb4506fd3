// SPDX-License-Identifier: GPL-3.0-or-later
// The progress lines of the transfer windows.
#include "transfer/transfer_progress.h"

#include <gtest/gtest.h>

#include "transfer/serial_link.h"

namespace transfer {
namespace {

constexpr std::int64_t ms = 1'000'000;

TEST(TransferProgress, ProgrammingLineAtKnownPoints) {
  struct Case {
    long sent;
    std::int64_t elapsed_ns;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "Pass 1 of 7    0%    4:04 left"},
      {504, 1006 * ms, "Pass 1 of 7    0%    4:03 left"},
      {17423, 34846 * ms, "Pass 1 of 7    14%    3:29 left"},
      {17424, 34848 * ms, "Pass 2 of 7    14%    3:29 left"},
      {40000, 80000 * ms, "Pass 3 of 7    32%    2:44 left"},
      // Slower than the pacing (a loaded machine): the measured pace counts.
      {40000, 160000 * ms, "Pass 3 of 7    32%    5:28 left"},
      // Faster is impossible: the pacing counts.
      {40000, 40000 * ms, "Pass 3 of 7    32%    2:44 left"},
      {121932, 243864 * ms, "Pass 7 of 7    99%    0:00 left"},
      {121968, 243936 * ms, "Pass 7 of 7    100%    0:00 left"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(programming_progress_text(
                  c.sent, programming_time_left(c.sent, c.elapsed_ns, byte_period_ns)),
              c.text)
        << c.sent;
}

// The pass of the last byte sent, and what the radio holds: nothing usable before one whole
// pass, the whole data as many times as it came after.
TEST(TransferProgress, StoppedNamesThePassOfTheLastByteAndWhatTheRadioHolds) {
  struct Case {
    long sent;
    int passes;
    const char* text;
  };
  const Case cases[] = {
      {36, 0, "Stopped in pass 1 of 7: the radio has not been programmed. Program it again."},
      {17423, 0, "Stopped in pass 1 of 7: the radio has not been programmed. Program it again."},
      {17424, 1, "Stopped in pass 1 of 7: the radio has received the whole data once."},
      {17460, 1, "Stopped in pass 2 of 7: the radio has received the whole data once."},
      {40000, 2, "Stopped in pass 3 of 7: the radio has received the whole data 2 times."},
      {121968, 7, "Stopped in pass 7 of 7: the radio has received the whole data 7 times."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(programming_stopped_text(c.sent), c.text) << c.sent;
    EXPECT_EQ(passes_received(c.sent), c.passes) << c.sent;
  }
}

TEST(TransferProgress, HeaderWaitCountsTheSecondsUp) {
  EXPECT_EQ(header_wait_text(header_timeout_ticks * tick_ns),
            "Waiting for the radio: 83 seconds left");
  EXPECT_EQ(header_wait_text(82'000 * ms), "Waiting for the radio: 82 seconds left");
  EXPECT_EQ(header_wait_text(1), "Waiting for the radio: 1 second left");
  EXPECT_EQ(header_wait_text(-5), "Waiting for the radio: 0 seconds left");
}

TEST(TransferProgress, ReceivedBytes) {
  EXPECT_EQ(received_text(4212), "Received 4212 of 17424 bytes");
}

}  // namespace
}  // namespace transfer
