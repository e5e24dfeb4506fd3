// The system's monotonic clock.
#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace platform {

namespace {
timespec to_timespec(Nanos t) {
  return {static_cast<time_t>(t / 1'000'000'000), static_cast<long>(t % 1'000'000'000)};
}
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

}  // namespace platform
