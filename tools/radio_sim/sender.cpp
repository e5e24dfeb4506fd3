// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's side of a reading: bytes written at the line rate on absolute deadlines.
#include "sender.h"

#include <unistd.h>

namespace radio_sim {

long send(const SimPty& pty, const SendPlan& plan) {
  std::vector<std::uint8_t> out = plan.prefix;
  const std::size_t image_bytes =
      plan.stop_after >= 0 && static_cast<std::size_t>(plan.stop_after) < plan.image.size()
          ? static_cast<std::size_t>(plan.stop_after)
          : plan.image.size();
  out.insert(out.end(), plan.image.begin(), plan.image.begin() + static_cast<long>(image_bytes));
  if (!plan.paced) {
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = write(pty.master, out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
  }
  std::int64_t next = now_ns();
  long sent = 0;
  for (const std::uint8_t b : out) {
    sleep_until_ns(next);
    if (write(pty.master, &b, 1) != 1) break;
    ++sent;
    next += 1'250'000;
  }
  return sent;
}

}  // namespace radio_sim
