// SPDX-License-Identifier: GPL-3.0-or-later
// Pacing and time-outs of the radio link on the port and clock it is given.
#include "transfer/serial_link.h"

#include <algorithm>
#include <array>

#include "transfer/image_header.h"

namespace transfer {

using platform::Failure;
using platform::FailureKind;
using platform::Nanos;
using platform::Result;

namespace {

// A device named on the command line is checked alone and gives "" when absent, without falling
// back to the candidates; otherwise the candidates are tried in order and the first one present is
// taken.
std::string find_port(platform::SerialPort& port, const std::string& option, int number) {
  if (!option.empty()) return port.present(option) ? option : "";
  for (const std::string& device : port_candidates(number))
    if (port.present(device)) return device;
  return "";
}

}  // namespace

std::array<std::string, 3> port_candidates(int port) {
  // Port numbers count from 1 but device suffixes from 0, so port 1 gives /dev/ttyS0 and port 2
  // gives /dev/ttyS1.
  const std::string n = std::to_string(port - 1);
  return {"/dev/ttyS" + n, "/dev/ttyUSB" + n, "/dev/ttyACM" + n};
}

std::string port_candidates_text(int port) {
  const std::array<std::string, 3> c = port_candidates(port);
  return c[0] + ", " + c[1] + " or " + c[2];
}

DetectedPorts detect_ports(platform::SerialPort& port, const std::string& com1_option,
                           const std::string& com2_option) {
  DetectedPorts d;
  d.com1 = find_port(port, com1_option, 1);
  d.com2 = find_port(port, com2_option, 2);
  return d;
}

Nanos SerialLink::calibrate_delay() {
  // Nine timed sleeps of one byte period each; the median of them, found by nth_element, keeps a
  // single odd wake-up from setting the allowance. Clamping turns early wakes into 0 and caps the
  // allowance at 0.5 ms.
  std::array<Nanos, 9> late{};
  for (Nanos& l : late) {
    const Nanos deadline = clock_.now() + byte_period_ns;
    clock_.sleep_until(deadline);
    l = clock_.now() - deadline;
  }
  std::nth_element(late.begin(), late.begin() + late.size() / 2, late.end());
  wake_early_ = std::clamp<Nanos>(late[late.size() / 2], 0, 500'000);
  return wake_early_;
}

SerialLink::~SerialLink() {
  if (opened_) port_.close();
}

Result<void> SerialLink::open_port(const std::string& device) {
  // The first byte after an open is written at once, with no schedule left from an earlier port.
  scheduled_ = false;
  Result<void> opened = port_.open(device);
  // Once any open has succeeded, this stays true, so the destructor still closes the port after a
  // failed reopen.
  opened_ = opened_ || opened.ok();
  return opened;
}

Result<void> SerialLink::send_byte(int value) {
  Nanos target = clock_.now();
  if (scheduled_) {
    target = next_write_;
    clock_.sleep_until(target - wake_early_);
  }
  Result<void> sent = port_.write_byte(static_cast<std::uint8_t>(value & 0xFF));
  // On a failed write the schedule is left as it was.
  if (!sent) return sent;
  const Nanos written = clock_.now();
  // Keeping the schedule after a late write would bring the next byte too close.
  const bool late = written > target + byte_period_ns - min_byte_gap_ns - wake_early_;
  next_write_ = (late || !scheduled_ ? written : target) + byte_period_ns;
  scheduled_ = true;
  return {};
}

Result<void> SerialLink::finish_sending() {
  scheduled_ = false;
  return port_.drain();
}

// Time-outs from read_byte that come before the deadline are retried with the time still left; any
// other failure is returned at once.
Result<std::uint8_t> SerialLink::read_until(Nanos deadline) {
  for (;;) {
    const Nanos left = deadline - clock_.now();
    if (left <= 0) return Failure{FailureKind::timed_out, ""};
    Result<std::uint8_t> read = port_.read_byte(left);
    if (read || read.failure().kind != FailureKind::timed_out) return read;
  }
}

Result<void> SerialLink::wait_for_header(const std::function<bool()>& cancelled) {
  static constexpr Nanos look_every = 100 * platform::ms_ns;
  // The deadline is fixed on entry: 1500 ticks are about 82.4 s.
  const Nanos deadline = clock_.now() + header_timeout_ticks * tick_ns;
  Nanos next_look = clock_.now() + look_every;
  int state = 0;  // header bytes matched so far
  for (;;) {
    const Nanos now = clock_.now();
    if (now >= deadline) return Failure{FailureKind::timed_out, ""};
    if (now >= next_look) {
      if (cancelled && cancelled()) return Failure{FailureKind::cancelled, ""};
      next_look = now + look_every;
    }
    // Capping each read at next_look lets the cancel check run about every 100 ms, even while no
    // bytes arrive.
    const Result<std::uint8_t> read = read_until(std::min(deadline, next_look));
    if (!read) {
      if (read.failure().kind == FailureKind::timed_out) continue;
      return read.failure();
    }
    state = header_progress(state, read.value());
    if (state == 3) return {};
  }
}

Result<std::uint8_t> SerialLink::receive_byte() {
  // 100 ticks are about 5.5 s per byte.
  return read_until(clock_.now() + receive_timeout_ticks * tick_ns);
}

}  // namespace transfer
