// Monotonic time for pacing and time-outs: the system's clock for the program, and a fake
// one that tests move by hand so that no test waits real seconds.
#pragma once

#include <cstdint>

namespace platform {

using Nanos = std::int64_t;
inline constexpr Nanos ms_ns = 1'000'000;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Nanos now() = 0;
  // Sleeps (never spins) until the clock reads `deadline`; returns at once when it has passed.
  virtual void sleep_until(Nanos deadline) = 0;
};

// CLOCK_MONOTONIC; sleeping with clock_nanosleep on absolute deadlines.
class MonotonicClock : public Clock {
 public:
  Nanos now() override;
  void sleep_until(Nanos deadline) override;
};

// Time stands still until something sleeps or the test advances it.
class FakeClock : public Clock {
 public:
  Nanos now() override { return now_; }
  void sleep_until(Nanos deadline) override {
    if (deadline > now_) now_ = deadline;
  }
  void advance(Nanos by) { now_ += by; }

 private:
  Nanos now_ = 1'000 * ms_ns;
};

}  // namespace platform
