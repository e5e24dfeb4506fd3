// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the data file and the report for a full data set: writing the bytes of 200
// channels, reading them back, and building the printed listing.
#include <benchmark/benchmark.h>

#include <string>

#include "files/data_file_reader.h"
#include "files/data_file_writer.h"
#include "files/report_listing.h"

namespace {

model::ProgrammingData full_data() {
  model::ProgrammingData d;
  d.group_count = 9;
  d.channels_per_group = {0, 40, 20, 20, 20, 20, 20, 20, 20, 20};
  for (int r = 1; r <= model::max_records; ++r) {
    auto& ch = d.record(r);
    ch.rx_frequency = 450.0 + r * 0.0125;
    ch.tx_frequency = 455.0 + r * 0.0125;
    ch.rx_tone_type = static_cast<std::int16_t>(1 + r % 4);
    ch.rx_tone_code = static_cast<std::int16_t>(1 + r % 50);
    ch.ani_emergency = static_cast<std::int16_t>(1 + r % 3);
    ch.alphabet = "AB";
  }
  return d;
}

void SaveDataFile(benchmark::State& state) {
  const model::ProgrammingData d = full_data();
  for (auto _ : state) benchmark::DoNotOptimize(files::data_file_bytes(d));
}
BENCHMARK(SaveDataFile)->Unit(benchmark::kMicrosecond);

void LoadDataFile(benchmark::State& state) {
  const std::string bytes = files::data_file_bytes(full_data());
  const model::ProgrammingData previous;
  for (auto _ : state) benchmark::DoNotOptimize(files::read_data_file(bytes, previous));
}
BENCHMARK(LoadDataFile)->Unit(benchmark::kMicrosecond);

void ReportListing(benchmark::State& state) {
  const model::ProgrammingData d = full_data();
  for (auto _ : state) benchmark::DoNotOptimize(files::report_listing(d));
}
BENCHMARK(ReportListing)->Unit(benchmark::kMicrosecond);

}  // namespace
