// SPDX-License-Identifier: GPL-3.0-or-later
// The copy every figure is measured against, and the summary that relates them.
#include "bench_report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <vector>

namespace bench {

namespace {

// Finalize looks up the copy's figure by this string, so it must match the name BENCHMARK
// registers below; if no figure has it, the summary prints only its "did not run" line.
constexpr const char* copy_name = "CopyImageBytes";
// 484 records × 36 bytes = 17,424.
constexpr std::size_t image_bytes = 17424;  // one framed image, 484 records of 36 bytes

void CopyImageBytes(benchmark::State& state) {
  std::vector<std::uint8_t> from(image_bytes), to(image_bytes);
  // The source is filled with i * 7 taken modulo 256, so the copied bytes are not all zero.
  for (std::size_t i = 0; i < from.size(); ++i) from[i] = static_cast<std::uint8_t>(i * 7);
  // DoNotOptimize on both buffers and ClobberMemory keep the compiler from removing the memcpy as
  // dead work.
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.data());
    std::memcpy(to.data(), from.data(), image_bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(CopyImageBytes)->Unit(benchmark::kMicrosecond);

// GetTimeUnitMultiplier gives units per second, so 12 µs becomes 12 × 1e3 / 1e6 = 0.012 ms.
double in_ms(double value, benchmark::TimeUnit unit) {
  return value * 1e3 / benchmark::GetTimeUnitMultiplier(unit);
}

// Takes a copy so the Figure's own runs stay in order; with an even count it averages the middle
// two, so {1, 3, 4, 8} gives 3.5.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// One line of the summary, formatted as printf does.
__attribute__((format(printf, 2, 3))) void line(std::ostream& out, const char* format, ...) {
  // vsnprintf cuts a longer line to 255 characters.
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  out << text << '\n';
}

}  // namespace

void CopyMultipleReporter::ReportRuns(const std::vector<Run>& reports) {
  // The base class prints the usual table first, then each run is collected for Finalize.
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    // Figures in seconds are runs on the serial line at its pace, not the data path.
    if (run.error_occurred || run.run_type != Run::RT_Iteration ||
        run.time_unit == benchmark::kSecond || left_out(run.benchmark_name()))
      continue;
    const std::string name = run.benchmark_name();
    // push_back may reallocate figures_, so find is called again afterwards, and the pointer
    // difference turns its const result into an index for a writable reference.
    if (find(name) == nullptr) figures_.push_back({name, {}, {}});
    Figure& figure = figures_[static_cast<std::size_t>(find(name) - figures_.data())];
    figure.real_ms.push_back(in_ms(run.GetAdjustedRealTime(), run.time_unit));
    figure.cpu_ms.push_back(in_ms(run.GetAdjustedCPUTime(), run.time_unit));
  }
}

double CopyMultipleReporter::Figure::median_real_ms() const {
  return median(real_ms);
}
double CopyMultipleReporter::Figure::median_cpu_ms() const {
  return median(cpu_ms);
}

const CopyMultipleReporter::Figure* CopyMultipleReporter::find(const std::string& name) const {
  for (const Figure& f : figures_)
    if (f.name == name) return &f;
  return nullptr;
}

bool CopyMultipleReporter::left_out(const std::string& name) const {
  return std::any_of(left_out_.begin(), left_out_.end(),
                     [&](const LeftOut& l) { return l.name == name; });
}

void CopyMultipleReporter::Finalize() {
  std::ostream& out = GetOutputStream();
  const Figure* copy = find(copy_name);
  // A copy time of zero would make every multiple infinite, so it counts as not run.
  if (copy == nullptr || copy->median_cpu_ms() <= 0.0) {
    line(out, "\nNo multiples of the copy: %s did not run.", copy_name);
    return;
  }
  const double copy_ms = copy->median_cpu_ms();
  const std::size_t runs = copy->cpu_ms.size();
  // The copy's median is kept in ms, so × 1e3 prints it in µs.
  line(out, "\nAgainst copying the 17,424 image bytes (%.3f us CPU in this run%s):", copy_ms * 1e3,
       runs > 1 ? ", each figure the median of its runs" : "");
  line(out, "%-28s %10s %10s %10s", "figure", "time ms", "CPU ms", "x copy");
  for (const Figure& f : figures_)
    if (&f != copy)
      line(out, "%-28s %10.4f %10.4f %10.0f", f.name.c_str(), f.median_real_ms(), f.median_cpu_ms(),
           f.median_cpu_ms() / copy_ms);
  for (const LeftOut& l : left_out_)
    line(out, "Not in the table: %s (%s).", l.name.c_str(), l.why.c_str());
  for (const Ratio& r : ratios_) {
    const Figure* a = find(r.name);
    const Figure* b = find(r.base);
    // A ratio whose figures did not both run, or whose base took no CPU time, is left out without
    // a line.
    if (a != nullptr && b != nullptr && b->median_cpu_ms() > 0.0)
      line(out, "%s / %s: %.2f (CPU time)", r.name.c_str(), r.base.c_str(),
           a->median_cpu_ms() / b->median_cpu_ms());
  }
  out.flush();
}

}  // namespace bench
