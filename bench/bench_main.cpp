// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' main: Google Benchmark's own, with the summary against the copy of an image.
#include <benchmark/benchmark.h>

#include "bench_report.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The search of the 100 Hz grid is to cost little over a plain decode. The undo history's
  // figure is the memory it holds; its time is no step of the data path.
  bench::CopyMultipleReporter reporter({bench::Ratio{"DecodeImageWithSearch", "DecodeImage"}},
                                       {bench::LeftOut{"UndoHistoryOfHundredSteps",
                                                       "the memory the undo history holds, in its "
                                                       "bytes counters above; no data-path step"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
