// SPDX-License-Identifier: GPL-3.0-or-later
// Pseudo-terminal set-up and timing helpers of the simulated radio.
#include "sim_pty.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace radio_sim {

// Exits with status 2 when no pseudo-terminal opens, so callers never get a pair holding -1;
// stdout is flushed so the path line reaches a reader at once.
SimPty open_sim_pty() {
  SimPty p;
  char name[256] = {};
  if (openpty(&p.master, &p.slave, name, nullptr, nullptr) != 0) {
    std::fprintf(stderr, "radio_sim: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
    std::exit(2);
  }
  p.path = name;
  termios t{};
  tcgetattr(p.slave, &t);
  cfmakeraw(&t);
  cfsetspeed(&t, B38400);  // anything but the radio's line, so that configuring it shows
  tcsetattr(p.slave, TCSANOW, &t);
  std::printf("%s\n", p.path.c_str());
  std::fflush(stdout);
  return p;
}

std::int64_t now_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Example: 3 s and 5 ns give 3000000005.
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void sleep_until_ns(std::int64_t deadline) {
  const timespec ts{static_cast<time_t>(deadline / 1'000'000'000),
                    static_cast<long>(deadline % 1'000'000'000)};
  // An interrupted sleep is retried against the same absolute deadline, so a signal does not shift
  // the byte schedule.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

bool line_configured(const SimPty& pty) {
  termios t{};
  if (tcgetattr(pty.slave, &t) != 0) return false;
  // Only output speed and the two-stop-bit flag are checked; parity and data bits are not looked
  // at.
  return cfgetospeed(&t) == B9600 && (t.c_cflag & CSTOPB) != 0;
}

}  // namespace radio_sim
