// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's side of a reading: bytes written at the line rate on absolute deadlines.
#include "sender.h"

#include <unistd.h>

namespace radio_sim {

namespace {

std::size_t image_bytes_sent(const SendPlan& plan) {
  return plan.stop_after >= 0 && static_cast<std::size_t>(plan.stop_after) < plan.image.size()
             ? static_cast<std::size_t>(plan.stop_after)
             : plan.image.size();
}

}  // namespace

std::size_t bytes_to_send(const SendPlan& plan) {
  return plan.prefix.size() + image_bytes_sent(plan);
}

long send(const SimPty& pty, const SendPlan& plan, const std::function<void()>& started) {
  std::vector<std::uint8_t> out = plan.prefix;
  const std::size_t image_bytes = image_bytes_sent(plan);
  out.insert(out.end(), plan.image.begin(), plan.image.begin() + static_cast<long>(image_bytes));
  if (out.empty()) {
    started();
    return 0;
  }
  std::int64_t next = now_ns();
  std::size_t done = 0;
  while (done < out.size()) {
    // Paced: one byte per character time. Fast: the rest at once, as the pty takes it.
    const std::size_t count = plan.paced || done == 0 ? 1 : out.size() - done;
    if (plan.paced) sleep_until_ns(next);
    const ssize_t n = write(pty.master, out.data() + done, count);
    if (n <= 0) break;
    if (done == 0) started();
    done += static_cast<std::size_t>(n);
    next += 1'250'000;
  }
  return static_cast<long>(done);
}

}  // namespace radio_sim
