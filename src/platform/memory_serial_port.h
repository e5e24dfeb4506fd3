// SPDX-License-Identifier: GPL-3.0-or-later
// A serial port in memory for tests, on a FakeClock: bytes the "radio" sends arrive at set
// times, written bytes are kept with the time they were written, and faults can be planned.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/serial_port.h"

namespace platform {

class MemorySerialPort : public SerialPort {
 public:
  explicit MemorySerialPort(FakeClock& clock) : clock_(clock) {}

  // The devices that exist.
  std::set<std::string> devices;
  std::string refuse_open;    // when not empty, every open fails with this reason
  std::string refuse_advice;  // and with this advice

  // Bytes the radio sends: each arrives `gap` after the previous one (or after now).
  void arrive(const std::vector<std::uint8_t>& bytes, Nanos gap = 0);
  // After this many more writes every write fails, as when the adapter is pulled out.
  void fail_writes_after(long count) { writes_left_ = count; }
  // Forgets the planned bytes whose time has come: what an earlier run of a test left unread.
  void forget_arrived();
  // Once every planned byte has been read, the line goes down instead of staying silent.
  void hang_up_when_empty() { hang_up_ = true; }
  // Each write takes this long (a slow driver), or `slow` for the write numbered `index`.
  void write_delay(long index, Nanos slow) { slow_index_ = index, slow_by_ = slow; }

  struct Written {
    std::uint8_t byte;
    Nanos at;
  };
  const std::vector<Written>& written() const { return written_; }
  // The device opened last, also once it is closed again.
  const std::string& opened() const { return opened_; }
  int opens() const { return opens_; }
  int drains() const { return drains_; }

  bool present(const std::string& device) override { return devices.count(device) != 0; }
  Result<void> open(const std::string& device) override;
  void close() override { open_ = false; }
  bool is_open() const override { return open_; }
  Result<void> write_byte(std::uint8_t byte) override;
  Result<std::uint8_t> read_byte(Nanos timeout) override;
  Result<void> drain() override;

 private:
  struct Arrival {
    std::uint8_t byte;
    Nanos at;
  };
  FakeClock& clock_;
  std::deque<Arrival> incoming_;
  std::vector<Written> written_;
  std::string opened_;
  bool open_ = false;
  long writes_left_ = -1;
  bool hang_up_ = false;
  long slow_index_ = -1;
  Nanos slow_by_ = 0;
  int opens_ = 0;
  int drains_ = 0;
};

}  // namespace platform
