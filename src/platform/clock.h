// SPDX-License-Identifier: GPL-3.0-or-later
// Monotonic time for pacing and time-outs, and the local date and time that names backups:
// the system's clocks for the program, and a fake one that tests move by hand so that no test
// waits real seconds or depends on the day it runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace platform {

using Nanos = std::int64_t;
inline constexpr Nanos ms_ns = 1'000'000;

// A moment on the calendar as the user's clock shows it.
struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int utc_offset_minutes = 0;  // east of Greenwich: +60 for CET
};

// A moment of the system's clock (a file's modification time) in the local time zone.
LocalTime local_time_of(std::time_t at);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Nanos now() = 0;
  // Sleeps (never spins) until the clock reads `deadline`; returns at once when it has passed.
  virtual void sleep_until(Nanos deadline) = 0;
  // The date and time of day now.
  virtual LocalTime local_time() = 0;
};

// CLOCK_MONOTONIC; sleeping with clock_nanosleep on absolute deadlines.
class MonotonicClock : public Clock {
 public:
  Nanos now() override;
  void sleep_until(Nanos deadline) override;
  LocalTime local_time() override;  // the system's time in the local time zone
};

// Time stands still until something sleeps or the test advances it. It may be read from
// another thread than the one that moves it.
class FakeClock : public Clock {
 public:
  Nanos now() override { return now_; }
  void sleep_until(Nanos deadline) override {
    Nanos current = now_;
    while (deadline > current && !now_.compare_exchange_weak(current, deadline)) {
    }
  }
  void advance(Nanos by) { now_ += by; }
  // 2026-03-14 14:32:00 when the clock was made, moving on with now(); UTC, whatever the
  // time zone of the machine running the test.
  LocalTime local_time() override;

 private:
  std::atomic<Nanos> now_ = 1'000 * ms_ns;
};

}  // namespace platform
