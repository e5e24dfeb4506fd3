// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a transfer: the bar's text, its redraws on a terminal, and one plain line
// per pass in a log.
#include "cli/progress_display.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cli {
namespace {

using platform::ms_ns;
constexpr platform::Nanos s_ns = 1000 * ms_ns;

TEST(ProgressDisplay, TheLineShowsPassPercentTakenAndLeft) {
  EXPECT_EQ(progress_line(0, 3388, 1, 7, 0),
            "[--------------------]  pass 1 of 7     0%  0:00:00 taken");
  EXPECT_EQ(progress_line(1694, 3388, 4, 7, 120 * s_ns),
            "[##########----------]  pass 4 of 7    50%  0:02:00 taken, 0:02:00 left");
  EXPECT_EQ(progress_line(17424, 17424, 0, 0, 22 * s_ns),
            "[####################]   100%  0:00:22 taken");
  EXPECT_EQ(duration_text(3725 * s_ns), "1:02:05");
}

TEST(ProgressDisplay, ATerminalGetsTheBarRedrawnInPlaceAtMostFiveTimesASecond) {
  std::ostringstream err;
  platform::FakeClock clock;
  ProgressDisplay progress(err, true, clock);
  progress.start(100, 0);
  progress.update(1, 0);  // too soon after the first drawing
  clock.advance(250 * ms_ns);
  progress.update(2, 0);
  progress.update(100, 0);  // the end is always drawn
  progress.end();
  const std::string text = err.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 3);
  EXPECT_NE(text.find("\r[--------------------]     2%"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 4), "\x1b[K\n");
}

TEST(ProgressDisplay, ALogGetsOneLinePerPassAndNoStatusLines) {
  std::ostringstream err;
  platform::FakeClock clock;
  ProgressDisplay progress(err, false, clock);
  progress.start(70, 7);
  progress.status("Waiting for the radio: 80 s left");
  for (long done = 1; done <= 25; ++done) {
    clock.advance(s_ns);
    progress.update(done, static_cast<int>((done - 1) / 10 + 1));
  }
  progress.end();
  EXPECT_EQ(err.str(),
            "pass 1 of 7 sent, 0:00:10 taken\n"
            "pass 2 of 7 sent, 0:00:20 taken\n");
}

}  // namespace
}  // namespace cli
