// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the data file and the report for a full data set: writing the bytes of 200
// channels, reading them back, and building the printed listing.
#include <benchmark/benchmark.h>

#include <string>

#include "files/data_file_reader.h"
#include "files/data_file_writer.h"
#include "files/report_listing.h"
#include "full_data_set.h"

namespace {

void SaveDataFile(benchmark::State& state) {
  const model::ProgrammingData d = bench::full_data();
  for (auto _ : state) benchmark::DoNotOptimize(files::data_file_bytes(d));
}
BENCHMARK(SaveDataFile)->Unit(benchmark::kMicrosecond);

void LoadDataFile(benchmark::State& state) {
  const std::string bytes = files::data_file_bytes(bench::full_data());
  const model::ProgrammingData previous;
  for (auto _ : state) benchmark::DoNotOptimize(files::read_data_file(bytes, previous));
}
BENCHMARK(LoadDataFile)->Unit(benchmark::kMicrosecond);

void ReportListing(benchmark::State& state) {
  const model::ProgrammingData d = bench::full_data();
  for (auto _ : state) benchmark::DoNotOptimize(files::report_listing(d));
}
BENCHMARK(ReportListing)->Unit(benchmark::kMicrosecond);

}  // namespace
