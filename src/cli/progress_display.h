// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a transfer on standard error: a bar redrawn in place with the pass, the
// percentage, the time taken and the time left, or a plain line per step when standard
// error is not a terminal (a log file, a script).
#pragma once

#include <iosfwd>
#include <string>

#include "platform/clock.h"

namespace cli {

// "0:01:43" for 103 seconds.
std::string duration_text(platform::Nanos ns);

// "[########------------]  pass 3 of 7   42%  0:01:43 taken, 0:02:21 left"; `pass` 0 leaves
// the pass out, and no time is left out until there is something to estimate it from.
std::string progress_line(long done, long total, int pass, int passes, platform::Nanos elapsed);

class ProgressDisplay {
 public:
  ProgressDisplay(std::ostream& err, bool terminal, platform::Clock& clock)
      : err_(err), terminal_(terminal), clock_(clock) {}

  // A new transfer of `total` units starts now.
  void start(long total, int passes);
  // `done` units are through; pass counts from 1. Redraws at most five times a second; a
  // plain line is written when a pass is complete.
  void update(long done, int pass);
  // Leaves the bar's line (or does nothing for plain lines).
  void end();
  // A line redrawn in place (a countdown while waiting); on a terminal only.
  void status(const std::string& text);
  // A line of its own, after the bar or status line if one is showing.
  void note(const std::string& text);

 private:
  std::ostream& err_;
  bool terminal_;
  platform::Clock& clock_;
  platform::Nanos started_ = 0;
  platform::Nanos drawn_at_ = 0;
  long total_ = 0;
  int passes_ = 0;
  int passes_reported_ = 0;
  bool line_open_ = false;
};

}  // namespace cli
