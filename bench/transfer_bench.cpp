// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the radio transfer: building and decoding the image (per-channel mode runs
// the divider search for every frequency), and a full programming run into tools/radio_sim
// at the real pace, reporting bytes, wall time, byte gaps and the program's CPU time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/posix_serial_port.h"
#include "timed_port.h"
#include "transfer/image_decoder.h"
#include "transfer/image_transfer.h"
#include "transfer/radio_image.h"
#include "transfer/synthesizer.h"

namespace {

model::ProgrammingData full_vhf_data() {
  model::ProgrammingData d;
  d.band = model::band_vhf;
  d.group_count = 9;
  for (int g = 1; g <= 9; ++g) d.channels_per_group[static_cast<std::size_t>(g)] = 22;
  for (int c = 1; c <= 198; ++c) {
    d.record(c).rx_frequency = std::round((140.0 + 0.0025 * c * 7) * 10000.0) / 10000.0;
    d.record(c).tx_frequency = std::round((141.0 + 0.0025 * c * 11) * 10000.0) / 10000.0;
  }
  return d;
}

void BuildImagePerChannel(benchmark::State& state) {
  const model::ProgrammingData d = full_vhf_data();
  for (auto _ : state) benchmark::DoNotOptimize(transfer::build_radio_image(d, 2.5));
}
BENCHMARK(BuildImagePerChannel)->Unit(benchmark::kMillisecond);

void DecodeImage(benchmark::State& state) {
  const std::vector<std::uint8_t> s =
      transfer::image_stream(transfer::build_radio_image(full_vhf_data(), 2.5));
  for (auto _ : state)
    benchmark::DoNotOptimize(transfer::decode_radio_image(s, model::ProgrammingData{}));
}
BENCHMARK(DecodeImage)->Unit(benchmark::kMillisecond);

// Whether reading `f` back needs the search of the 100 Hz grid: the synthesizer lands beside
// it and the normalised landing point gives other bytes.
bool needs_search(double f, transfer::Direction direction) {
  transfer::Synthesizer programming{2.5, 0.0};
  const transfer::FrequencyBytes b =
      transfer::frequency_bytes(programming, f, direction, model::band_vhf);
  const transfer::Synthesizer reading{2.5, static_cast<double>((b.ref_high * 256 + b.ref_low) / 4)};
  const double landed = direction == transfer::Direction::receive
                            ? transfer::rx_frequency_from_divider(reading, model::band_vhf,
                                                                  b.ref_low & 1, b.n_high, b.n_low)
                            : transfer::tx_frequency_from_divider(reading, model::band_vhf,
                                                                  b.ref_low & 1, b.n_high, b.n_low);
  return transfer::normalise_frequency(landed) != f;
}

// 200 channels on 2.5 kHz (a reference divider per frequency) whose receive and transmit
// frequencies are, as far as the band holds them, the ones whose reading needs the search;
// the rest are other odd multiples of 2.5 kHz.
model::ProgrammingData search_heavy_data(int& searched) {
  std::vector<double> rx, tx, others;
  for (int k = 138'0025; k < 175'0000; k += 50) {  // odd multiples of 2.5 kHz, in 100 Hz
    const double f = k / 10000.0;
    if (needs_search(f, transfer::Direction::receive))
      rx.push_back(f);
    else if (needs_search(f, transfer::Direction::transmit))
      tx.push_back(f);
    else
      others.push_back(f);
  }
  searched = static_cast<int>(std::min<std::size_t>(rx.size(), 200) +
                              std::min<std::size_t>(tx.size(), 200));
  model::ProgrammingData d;
  d.band = model::band_vhf;
  d.group_count = 1;
  d.channels_per_group[1] = 200;
  std::size_t next_other = 0;
  for (int c = 1; c <= 200; ++c) {
    const auto i = static_cast<std::size_t>(c - 1);
    d.record(c).rx_frequency = i < rx.size() ? rx[i] : others[next_other++];
    d.record(c).tx_frequency = i < tx.size() ? tx[i] : others[next_other++];
  }
  return d;
}

// Decoding a 200-channel image in per-channel mode, the search of the 100 Hz grid included.
void DecodeImageWithSearch(benchmark::State& state) {
  int searched = 0;
  const model::ProgrammingData d = search_heavy_data(searched);
  const std::vector<std::uint8_t> s = transfer::image_stream(transfer::build_radio_image(d, 2.5));
  for (auto _ : state)
    benchmark::DoNotOptimize(transfer::decode_radio_image(s, model::ProgrammingData{}));
  state.counters["searched"] = searched;
}
BENCHMARK(DecodeImageWithSearch)->Unit(benchmark::kMillisecond);

struct CpuTime {
  double user = 0, system = 0;
};

CpuTime cpu_time() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return {u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6,
          u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6};
}

// About four minutes: one complete programming run at 2 ms a byte.
void PacedProgrammingRun(benchmark::State& state) {
  for (auto _ : state) {
    FILE* sim = popen(MDX_RADIO_SIM " record --idle-ms 3000", "r");
    char line[256] = {};
    if (sim == nullptr || std::fgets(line, sizeof line, sim) == nullptr) {
      state.SkipWithError("radio_sim did not start");
      return;
    }
    std::string device = line;
    device.pop_back();
    platform::PosixSerialPort posix_port;
    platform::MonotonicClock clock;
    bench::TimedPort port(posix_port, clock);
    port.writes.reserve(130'000);
    transfer::SerialLink link(port, clock);
    link.calibrate_delay();
    if (!link.open_port(device)) {
      state.SkipWithError("cannot open the simulated radio");
      pclose(sim);
      return;
    }
    const transfer::RadioImage image = transfer::build_radio_image(full_vhf_data(), 2.5);
    const CpuTime cpu0 = cpu_time();
    const platform::Nanos t0 = clock.now();
    const transfer::SendOutcome out = transfer::send_image(link, image, nullptr);
    const double wall = (clock.now() - t0) / 1e9;
    const CpuTime cpu1 = cpu_time();
    const double user = cpu1.user - cpu0.user, system = cpu1.system - cpu0.system;
    const double cpu = user + system;
    std::string report;
    while (std::fgets(line, sizeof line, sim) != nullptr) report += line;
    pclose(sim);
    std::printf(
        "program: bytes sent %ld, wall %.1f s, CPU %.2f s (user %.2f, system %.2f) = "
        "%.2f%% of wall\n",
        out.bytes_sent, wall, cpu, user, system, 100.0 * cpu / wall);
    std::vector<platform::Nanos> gaps;
    for (std::size_t i = 1; i < port.writes.size(); ++i)
      gaps.push_back(port.writes[i] - port.writes[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    if (!gaps.empty())
      std::printf("program-side gaps: min %.3f ms, median %.3f ms, max %.3f ms\n",
                  gaps.front() / 1e6, gaps[gaps.size() / 2] / 1e6, gaps.back() / 1e6);
    std::printf("radio_sim:\n%s", report.c_str());
    state.counters["bytes"] = static_cast<double>(out.bytes_sent);
    state.counters["wall_s"] = wall;
    state.counters["cpu_pct"] = 100.0 * cpu / wall;
  }
}
BENCHMARK(PacedProgrammingRun)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
