// SPDX-License-Identifier: GPL-3.0-or-later
// The fleet measured: 1, 2 and 4 ports programmed at once, each against its own
// tools/radio_sim, in real time (about four minutes a round, thirteen in all). For every
// port: the smallest and the median gap between two writes on the program's side, and the
// run's wall time as a ratio to 121,968 bytes at 2 ms; for every round the process's CPU
// time as a share of its wall time. `make bench-fleet`; `mdx_fleet_bench 4` runs one round.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/fleet_programming.h"
#include "files/data_file_writer.h"
#include "platform/posix_serial_port.h"
#include "timed_port.h"
#include "transfer/serial_link.h"
#include "transfer/transfer_progress.h"

namespace {

// 121,968 bytes at 2 ms each: 243.936 s, the figure every port's wall time is divided by.
constexpr double nominal_s = 121'968 * 2e-3;

// Seconds and microseconds are summed separately for user and system time, giving the whole
// process's CPU time.
double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// 198 VHF channels in 9 groups, as the single-run benchmark programs.
model::ProgrammingData fleet_data() {
  model::ProgrammingData d;
  d.band = model::band_vhf;
  d.group_count = 9;
  // Groups are indexed from 1. Nine groups of 22 give 198 channels, receive 140.0125 to 142.475
  // MHz and transmit 1 MHz above.
  for (int g = 1; g <= 9; ++g) d.channels_per_group[static_cast<std::size_t>(g)] = 22;
  for (int c = 1; c <= 198; ++c) {
    d.record(c).rx_frequency = 140.0 + 0.0125 * c;
    d.record(c).tx_frequency = 141.0 + 0.0125 * c;
  }
  d.common.ani_transmit_timing = 2;
  return d;
}

// report is the pipe from a popen'd radio_sim, and device is the first line it prints.
struct Sim {
  FILE* report = nullptr;
  std::string device;
};

// Left at zero for a port that wrote fewer than two bytes.
struct PortFigures {
  double min_ms = 0, median_ms = 0, ratio = 0;
};

struct Round {
  std::vector<PortFigures> ports;
  double wall_s = 0, cpu_s = 0;
  bool ok = false;
};

// Starts one radio_sim per port, programs them all at once through program_fleet, then reports
// each port's pacing and the round's CPU share. ok is true only when program_fleet returns 0.
Round run_round(int count, const std::string& data_file) {
  Round round;
  std::vector<Sim> sims(static_cast<std::size_t>(count));
  for (Sim& sim : sims) {
    sim.report = popen(MDX_RADIO_SIM " record --idle-ms 3000", "r");
    char line[256] = {};
    if (sim.report == nullptr || std::fgets(line, sizeof line, sim.report) == nullptr) {
      std::printf("radio_sim did not start\n");
      return round;
    }
    sim.device = line;
    // Drops the newline fgets keeps.
    sim.device.pop_back();
  }
  platform::MonotonicClock clock;
  // Deques, because emplace_back on a deque leaves earlier elements in place, and each TimedPort
  // holds a reference to its PosixSerialPort.
  std::deque<platform::PosixSerialPort> posix_ports;
  std::deque<bench::TimedPort> timed;
  platform::PosixSerialPort detection;
  std::istringstream in;
  std::ostringstream out, err;
  cli::Console console{in, out, err};
  cli::TransferServices services{detection, clock, [] { return false; },
                                 [&] {
                                   posix_ports.emplace_back();
                                   timed.emplace_back(posix_ports.back(), clock);
                                   // About 122,000 writes are expected, so the write-time vector
                                   // does not reallocate during the paced run.
                                   timed.back().writes.reserve(130'000);
                                   return cli::PortLine{timed.back(), clock};
                                 }};
  cli::ProgramArguments arguments{data_file, {sims[0].device, ""}, 0, true};
  for (std::size_t i = 1; i < sims.size(); ++i) arguments.more_ports.push_back(sims[i].device);
  arguments.ani_from = "111";

  // Only program_fleet is inside the CPU and wall measurement.
  const double cpu0 = cpu_seconds();
  const platform::Nanos t0 = clock.now();
  const int status = cli::program_fleet(console, services, {}, arguments);
  round.wall_s = static_cast<double>(clock.now() - t0) / 1e9;
  round.cpu_s = cpu_seconds() - cpu0;
  round.ok = status == 0;
  if (!round.ok) std::printf("the fleet ended with %d:\n%s", status, err.str().c_str());

  for (std::size_t i = 0; i < timed.size(); ++i) {
    const std::vector<platform::Nanos>& w = timed[i].writes;
    std::vector<platform::Nanos> gaps;
    for (std::size_t k = 1; k < w.size(); ++k) gaps.push_back(w[k] - w[k - 1]);
    std::sort(gaps.begin(), gaps.end());
    PortFigures f;
    if (!gaps.empty()) {
      f.min_ms = static_cast<double>(gaps.front()) / 1e6;
      // With an even number of gaps this takes the upper middle one.
      f.median_ms = static_cast<double>(gaps[gaps.size() / 2]) / 1e6;
      // The run ends one byte period after its last write, as its 121,968 periods count.
      f.ratio = (static_cast<double>(w.back() - w.front()) / 1e9 + 2e-3) / nominal_s;
    }
    round.ports.push_back(f);
    std::string verdict = "no report";
    char line[512];
    // Reads to the end of the sim's output, keeping the last "result:" or "gap_ms" line, without
    // its newline, as the verdict.
    while (std::fgets(line, sizeof line, sims[i].report) != nullptr) {
      const std::string text = line;
      if (text.starts_with("result:") || text.starts_with("gap_ms")) {
        verdict = text.substr(0, text.size() - 1);
        if (text.starts_with("gap_ms")) std::printf("    radio_sim %zu: %s\n", i + 1, line);
      }
    }
    pclose(sims[i].report);
    std::printf(
        "  port %zu %s: %zu bytes, gap min %.3f ms, median %.3f ms, wall %.4f x 243.936 s"
        " (%s)\n",
        i + 1, sims[i].device.c_str(), w.size(), f.min_ms, f.median_ms, f.ratio, verdict.c_str());
  }
  std::printf("  %d port(s): wall %.1f s, CPU %.2f s = %.2f%% (%.2f%% per port)\n\n", count,
              round.wall_s, round.cpu_s, 100.0 * round.cpu_s / round.wall_s,
              100.0 * round.cpu_s / round.wall_s / count);
  std::fflush(stdout);
  return round;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  // atoi turns an argument that is not a number into 0.
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {1, 2, 4};
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mdx_fleet_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string data_file = (folder / "FLEET.DAT").string();
  {
    FILE* f = std::fopen(data_file.c_str(), "wb");
    const std::string bytes = files::data_file_bytes(fleet_data());
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::printf("Fleet pacing, each port against its own radio_sim (about %.0f s a round)\n\n",
              nominal_s);
  double single_ratio = 0;
  int status = 0;
  for (const int count : counts) {
    std::printf("%d port(s) at once:\n", count);
    const Round round = run_round(count, data_file);
    if (!round.ok) status = 1;
    // Only a 1-port round run before the others sets the reference, so `mdx_fleet_bench 4` alone
    // prints no comparison.
    if (count == 1 && !round.ports.empty()) single_ratio = round.ports[0].ratio;
    if (count > 1 && single_ratio > 0) {
      double worst = 0;
      for (const PortFigures& f : round.ports)
        worst = std::max(worst, std::abs(f.ratio - single_ratio) / single_ratio);
      std::printf("  %d ports: the furthest ratio is %.3f%% from the 1-port ratio\n\n", count,
                  100.0 * worst);
    }
  }
  std::filesystem::remove_all(folder);
  return status;
}
