// SPDX-License-Identifier: GPL-3.0-or-later
// The summary `make bench` prints after its table: every figure of the data path as a
// multiple of copying the 17,424 bytes of a radio image, measured in the same run
// (CopyImageBytes), and the ratios of figures that are compared with each other. A benchmark
// needs nothing to be in it: every figure in milliseconds or microseconds is, but for those
// named as left out (what measures something else than a step of the data path). With
// repetitions each figure is the median of its runs.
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

// A benchmark kept out of the summary, and why.
struct LeftOut {
  std::string name;
  std::string why;
};

// The console table as usual, then the summary once every benchmark has run.
class CopyMultipleReporter : public benchmark::ConsoleReporter {
 public:
  CopyMultipleReporter(std::vector<Ratio> ratios, std::vector<LeftOut> left_out)
      : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)), left_out_(std::move(left_out)) {}
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  // The runs of one benchmark, and their medians.
  struct Figure {
    std::string name;
    std::vector<double> real_ms;
    std::vector<double> cpu_ms;
    double median_real_ms() const;
    double median_cpu_ms() const;
  };
  const Figure* find(const std::string& name) const;
  bool left_out(const std::string& name) const;

  std::vector<Ratio> ratios_;
  std::vector<LeftOut> left_out_;
  std::vector<Figure> figures_;
};

}  // namespace bench
