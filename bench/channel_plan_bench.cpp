// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the channel plan exchange: importing a 200-row plan as CHIRP writes it, and
// exporting the 200 channels that import gives.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "exchange/channel_plan_export.h"
#include "exchange/channel_plan_import.h"

namespace {

// 200 UHF rows in CHIRP's generic CSV with the mix a real plan has: simplex and repeater
// channels, CTCSS and DCS, cross modes, both power levels, names long and short, and the
// trailing commas CHIRP writes.
std::string chirp_plan() {
  std::string csv =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
  constexpr std::array<const char*, 6> tones = {"", "Tone", "TSQL", "DTCS", "Cross", "Tone"};
  constexpr std::array<const char*, 4> duplexes = {"", "+", "-", ""};
  constexpr std::array<const char*, 5> tone_hz = {"67.0", "88.5", "100.0", "127.3", "151.4"};
  constexpr std::array<const char*, 4> codes = {"023", "134", "445", "754"};
  for (int i = 0; i < 200; ++i) {
    const long long hertz = 440'000'000LL + i * 12'500LL;
    const char* tone = tones[static_cast<std::size_t>(i % 6)];
    char row[400];
    std::snprintf(
        row, sizeof row, "%d,%s%d,%lld.%06lld,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,,%s,%s,,,,\r\n", i,
        i % 3 == 0 ? "RPT" : "SIMPLEX", i, hertz / 1'000'000, hertz % 1'000'000,
        duplexes[static_cast<std::size_t>(i % 4)],
        i % 4 == 1 || i % 4 == 2 ? "5.000000" : "0.000000", tone,
        tone_hz[static_cast<std::size_t>(i % 5)], tone_hz[static_cast<std::size_t>((i + 1) % 5)],
        codes[static_cast<std::size_t>(i % 4)], i % 7 == 0 ? "RN" : "NN",
        codes[static_cast<std::size_t>(i % 4)], i % 12 == 4 ? "DTCS->DTCS" : "Tone->Tone",
        i % 2 == 0 ? "FM" : "NFM", "12.50", i % 5 == 0 ? "1.0W" : "High",
        i % 10 == 0 ? "club net" : "");
    csv += row;
  }
  return csv;
}

const model::ProgrammingData& plan_data() {
  static const model::ProgrammingData data = [] {
    const exchange::PlanImport plan =
        exchange::import_channel_plan(chirp_plan(), model::ProgrammingData{}, std::nullopt);
    return plan.data.value_or(model::ProgrammingData{});
  }();
  return data;
}

void ImportChannelPlan(benchmark::State& state) {
  const std::string csv = chirp_plan();
  const exchange::PlanImport plan =
      exchange::import_channel_plan(csv, model::ProgrammingData{}, std::nullopt);
  if (plan.channels != 200 || !plan.problems.empty()) {
    state.SkipWithError("the generated plan does not import as 200 channels without a problem");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(
        exchange::import_channel_plan(csv, model::ProgrammingData{}, std::nullopt));
}
BENCHMARK(ImportChannelPlan)->Unit(benchmark::kMillisecond);

void ExportChannelPlan(benchmark::State& state) {
  const model::ProgrammingData& data = plan_data();
  if (model::total_channels(data) != 200) {
    state.SkipWithError("the generated plan gives no 200 channels to export");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(exchange::channel_plan_csv(data));
}
BENCHMARK(ExportChannelPlan)->Unit(benchmark::kMillisecond);

}  // namespace
