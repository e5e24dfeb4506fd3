// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory serial port: time moves on the fake clock as a real port would make it pass.
#include "platform/memory_serial_port.h"

namespace platform {

// Times chain on from the last planned arrival rather than from now, so successive calls queue
// behind each other: with the last byte due at 5 and a gap of 2, new bytes land at 7, 9, and so
// on.
void MemorySerialPort::arrive(const std::vector<std::uint8_t>& bytes, Nanos gap) {
  Nanos t = incoming_.empty() ? clock_.now() : incoming_.back().at;
  for (const std::uint8_t b : bytes) {
    t += gap;
    incoming_.push_back({b, t});
  }
}

namespace {

const Failure not_open{FailureKind::failed, "no serial port is open"};

}  // namespace

Result<void> MemorySerialPort::open(const std::string& device) {
  open_ = false;
  opened_.clear();
  // Every attempt is counted, failed ones too, and opened_ is cleared first, so a failed open
  // leaves it empty.
  ++opens_;
  if (devices.count(device) == 0)
    return Failure{FailureKind::failed, device + " is not there",
                   "Is the serial adapter plugged in?"};
  if (!refuse_open.empty())
    return Failure{FailureKind::failed, device + ": " + refuse_open, refuse_advice};
  opened_ = device;
  open_ = true;
  return {};
}

Result<void> MemorySerialPort::write_byte(std::uint8_t byte) {
  if (!open_) return not_open;
  // The default of -1 never reaches zero, so writes fail only after fail_writes_after set a count.
  if (writes_left_ == 0)
    return Failure{FailureKind::failed, opened_ + ": write failed (Input/output error)"};
  if (writes_left_ > 0) --writes_left_;
  // The delay hits only the write whose index equals the number already written, and the clock
  // moves before that write's time is recorded.
  if (static_cast<long>(written_.size()) == slow_index_) clock_.advance(slow_by_);
  written_.push_back({byte, clock_.now()});
  return {};
}

Result<std::uint8_t> MemorySerialPort::read_byte(Nanos timeout) {
  if (!open_) return not_open;
  const Nanos limit = clock_.now() + timeout;
  // A byte is taken only when it is due within the timeout; the clock then jumps to its arrival,
  // not to the limit.
  if (!incoming_.empty() && incoming_.front().at <= limit) {
    const Arrival a = incoming_.front();
    incoming_.pop_front();
    clock_.sleep_until(a.at);
    return a.byte;
  }
  // The line goes down only once nothing is planned; bytes due after the limit still give a
  // timeout.
  if (incoming_.empty() && hang_up_)
    return Failure{FailureKind::failed, opened_ + ": the line went down"};
  clock_.sleep_until(limit);
  return Failure{FailureKind::timed_out, ""};
}

void MemorySerialPort::forget_arrived() {
  while (!incoming_.empty() && incoming_.front().at <= clock_.now()) incoming_.pop_front();
}

Result<void> MemorySerialPort::drain() {
  // Counted before the open check, so calls on a closed port count too.
  ++drains_;
  if (!open_) return not_open;
  return {};
}

}  // namespace platform
