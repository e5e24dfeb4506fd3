// SPDX-License-Identifier: GPL-3.0-or-later
// The summary `make bench` prints after its table: every figure of the data path as a
// multiple of copying the 17,424 bytes of a radio image, measured in the same run
// (CopyImageBytes), and the ratios of figures that are compared with each other. A benchmark
// needs nothing to be in it: every figure in milliseconds or microseconds is.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace bench {

// Two figures whose ratio the summary prints: `name` over `base`.
struct Ratio {
  std::string name;
  std::string base;
};

// The console table as usual, then the summary once every benchmark has run.
class CopyMultipleReporter : public benchmark::ConsoleReporter {
 public:
  explicit CopyMultipleReporter(std::vector<Ratio> ratios)
      : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  struct Figure {
    std::string name;
    double real_ms = 0.0;
    double cpu_ms = 0.0;
  };
  const Figure* find(const std::string& name) const;

  std::vector<Ratio> ratios_;
  std::vector<Figure> figures_;
};

}  // namespace bench
