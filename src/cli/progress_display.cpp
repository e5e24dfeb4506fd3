// SPDX-License-Identifier: GPL-3.0-or-later
// Progress lines of the transfers.
#include "cli/progress_display.h"

#include <cstdio>
#include <ostream>

namespace cli {

namespace {

// Formats durations and a twenty-cell bar, and writes a transfer's progress to the error stream.
// start records the starting time and resets the count of passes told, and then each update does
// one of two things. On a terminal it redraws one line in place, at most once per 200 ms except at
// the end. Off a terminal it prints a line for each pass completed. status and note share
// line_open_ with end, so a line of its own always starts after any half-drawn bar.
constexpr int bar_width = 20;
constexpr platform::Nanos redraw_ns = 200 * platform::ms_ns;

}  // namespace

std::string duration_text(platform::Nanos ns) {
  // Whole seconds, truncated, and hours are not wrapped: 103.9 s shows as 0:01:43, and 90,000 s as
  // 25:00:00.
  const long seconds = static_cast<long>(ns / 1'000'000'000);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

std::string progress_line(long done, long total, int pass, int passes, platform::Nanos elapsed) {
  // An empty total counts as finished, giving 100% and a full bar. With 7,320 of 17,424 done, the
  // bar shows 42% and 8 filled cells.
  const long percent = total > 0 ? done * 100 / total : 100;
  const int filled = static_cast<int>(total > 0 ? done * bar_width / total : bar_width);
  std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                     std::string(static_cast<std::size_t>(bar_width - filled), '-') + "]";
  if (pass > 0) line += "  pass " + std::to_string(pass) + " of " + std::to_string(passes);
  char number[8];
  std::snprintf(number, sizeof number, "%4ld%%", percent);
  line += std::string("  ") + number + "  " + duration_text(elapsed) + " taken";
  if (done > 0 && done < total) {
    // The time left assumes the rate so far continues: 100 s for 4,000 of 10,000 units leaves 150
    // s.
    const double per_unit = static_cast<double>(elapsed) / static_cast<double>(done);
    line +=
        ", " +
        duration_text(static_cast<platform::Nanos>(per_unit * static_cast<double>(total - done))) +
        " left";
  }
  return line;
}

void ProgressDisplay::start(long total, int passes) {
  started_ = clock_.now();
  // Backdated by one redraw interval so that the update just below draws at once instead of being
  // throttled.
  drawn_at_ = started_ - redraw_ns;
  total_ = total;
  passes_ = passes;
  passes_reported_ = 0;
  update(0, passes > 0 ? 1 : 0);
}

void ProgressDisplay::update(long done, int pass) {
  const platform::Nanos now = clock_.now();
  const platform::Nanos elapsed = now - started_;
  if (terminal_) {
    // The last update (done reaching total) is always drawn, however soon after the previous one.
    if (now - drawn_at_ < redraw_ns && done < total_) return;
    drawn_at_ = now;
    err_ << '\r' << progress_line(done, total_, pass, passes_, elapsed) << "\x1b[K" << std::flush;
    line_open_ = true;
    return;
  }
  // Plain lines: one per completed pass (one at the end for a transfer without passes).
  const int complete = passes_ > 0 ? static_cast<int>(done * passes_ / total_) : (done == total_);
  while (passes_reported_ < complete) {
    ++passes_reported_;
    if (passes_ > 0)
      err_ << "pass " << passes_reported_ << " of " << passes_ << " sent, ";
    else
      err_ << "all received, ";
    err_ << duration_text(elapsed) << " taken\n" << std::flush;
  }
}

void ProgressDisplay::status(const std::string& text) {
  if (!terminal_) return;
  err_ << '\r' << text << "\x1b[K" << std::flush;
  line_open_ = true;
}

void ProgressDisplay::note(const std::string& text) {
  end();
  err_ << text << '\n' << std::flush;
}

void ProgressDisplay::end() {
  if (line_open_) err_ << '\n' << std::flush;
  line_open_ = false;
}

}  // namespace cli
