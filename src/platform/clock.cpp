// SPDX-License-Identifier: GPL-3.0-or-later
// The system's monotonic clock, the local time, and the fake clock's calendar.
#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace platform {

namespace {
timespec to_timespec(Nanos t) {
  return {static_cast<time_t>(t / 1'000'000'000), static_cast<long>(t % 1'000'000'000)};
}

LocalTime from_tm(const std::tm& t) {
  return {t.tm_year + 1900,
          t.tm_mon + 1,
          t.tm_mday,
          t.tm_hour,
          t.tm_min,
          t.tm_sec,
          static_cast<int>(t.tm_gmtoff / 60)};
}

// 2026-03-14 14:32:00 UTC.
constexpr std::time_t fake_start = 1'773'498'720;
}  // namespace

Nanos MonotonicClock::now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<Nanos>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void MonotonicClock::sleep_until(Nanos deadline) {
  const timespec ts = to_timespec(deadline);
  // A signal (a terminal resize) interrupts the sleep; the deadline stays the same.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

LocalTime local_time_of(std::time_t at) {
  std::tm t{};
  localtime_r(&at, &t);
  return from_tm(t);
}

LocalTime MonotonicClock::local_time() {
  return local_time_of(std::time(nullptr));
}

LocalTime FakeClock::local_time() {
  const std::time_t at =
      fake_start + static_cast<std::time_t>((now_ - 1'000 * ms_ns) / 1'000'000'000);
  std::tm t{};
  gmtime_r(&at, &t);
  return from_tm(t);
}

}  // namespace platform
