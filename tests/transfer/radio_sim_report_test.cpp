// SPDX-License-Identifier: GPL-3.0-or-later
// What tools/radio_sim tells is true: its help is asked for and answered, a frame cut short
// counts as one partial frame, bytes read in a burst give no gaps the sender never made, and
// radios programmed one after another are recorded one run each.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/clock.h"
#include "platform/posix_serial_port.h"
#include "support/radio_sim_process.h"
#include "transfer/image_transfer.h"

namespace transfer {
namespace {

using Sim = testing_support::RadioSimProcess;

struct SimRun {
  int status = -1;
  std::string out;
};

SimRun run_radio_sim(const std::string& arguments) {
  SimRun r;
  FILE* p = popen((std::string(MDX_RADIO_SIM) + " " + arguments + " 2>/dev/null").c_str(), "r");
  if (p == nullptr) return r;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) r.out.append(buffer, n);
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(RadioSim, HelpGoesToStandardOutputWithStatusZero) {
  const SimRun help = run_radio_sim("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: radio_sim record", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--runs N"), std::string::npos);
  EXPECT_EQ(run_radio_sim("record --help").status, 0);
  const SimRun wrong = run_radio_sim("frobnicate");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
}

// Two frames and 28 bytes of a third, written in one burst: one partial frame, and no gap
// between bytes that only waited to be read.
TEST(RadioSim, APartialFrameIsCountedOnceAndABurstHasNoGaps) {
  Sim sim("record --idle-ms 300 --bytes 100");
  ASSERT_FALSE(sim.device.empty());
  const int fd = ::open(sim.device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::string burst;
  for (int k = 1; k <= 3; ++k) {
    const RecordFrame f = frame_record(k, ImageRecord{});
    burst.append(f.begin(), f.end());
  }
  burst.resize(100);
  ASSERT_EQ(::write(fd, burst.data(), burst.size()), 100);
  const std::string report = sim.finish();
  ::close(fd);
  EXPECT_NE(report.find("frames: 2 bad: 0 partial: 1 (28 of 36 bytes)\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("gap_ms"), std::string::npos) << report;
  EXPECT_EQ(report.find("min 0.0"), std::string::npos) << report;
}

// Two radios programmed in a row with no pause: each run recorded, checked and saved whole.
TEST(RadioSim, RunsInARowAreEachRecordedAndSaved) {
  const std::string saved = ::testing::TempDir() + "runs" + std::to_string(getpid()) + ".img";
  Sim sim("record --runs 2 --idle-ms 2000 --save " + saved);
  ASSERT_FALSE(sim.device.empty());
  model::ProgrammingData data;
  data.record(1).rx_frequency = data.record(1).tx_frequency = 450.0125;
  const RadioImage image = build_radio_image(data, 6.25);
  platform::PosixSerialPort port;
  platform::FakeClock clock;  // as fast as the pty takes it
  SerialLink link(port, clock);
  ASSERT_TRUE(link.open_port(sim.device).ok());
  for (int radio = 1; radio <= 2; ++radio) ASSERT_TRUE(send_image(link, image, nullptr).ended.ok());
  const std::string report = sim.finish();
  for (const char* line : {"run: 1 of 2\nbytes: 121968\n", "run: 2 of 2\nbytes: 121968\n"})
    EXPECT_NE(report.find(line), std::string::npos) << report;
  EXPECT_EQ(report.find("result: incomplete"), std::string::npos) << report;
  for (const char* suffix : {"-1.img", "-2.img"}) {
    const std::string file = saved.substr(0, saved.size() - 4) + suffix;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> kept((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, image_stream(image)) << file;
    std::remove(file.c_str());
  }
}

}  // namespace
}  // namespace transfer
