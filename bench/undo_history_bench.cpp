// SPDX-License-Identifier: GPL-3.0-or-later
// The memory the undo history takes for the hundred steps it keeps of a data set of 200
// channels, one channel changed at each step, with the file it came from: the heap it holds,
// in bytes, as counters beside the time to record the steps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "app/history.h"
#include "files/data_file_writer.h"
#include "full_data_set.h"

namespace {

std::size_t heap_in_use() {
  return mallinfo2().uordblks;
}

void UndoHistoryOfHundredSteps(benchmark::State& state) {
  const model::ProgrammingData loaded = bench::full_data();
  const app::SourceFile file{"TEST.DAT", files::data_file_bytes(loaded)};
  std::size_t held = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use();
    {
      app::History history;
      model::ProgrammingData data = loaded;
      for (std::size_t step = 1; step <= app::History::kept_steps; ++step) {
        history.record(
            "Edit channel",
            app::DataState{.data = data, .origin = history.share("TEST.DAT", file, loaded)});
        data.record(static_cast<int>(step)).rx_frequency = 460.0;
      }
      held = heap_in_use() - before;
      benchmark::DoNotOptimize(history);
    }
  }
  state.counters["bytes"] = static_cast<double>(held);
  state.counters["bytes_per_step"] = static_cast<double>(held) / app::History::kept_steps;
}
BENCHMARK(UndoHistoryOfHundredSteps)->Unit(benchmark::kMillisecond);

}  // namespace
