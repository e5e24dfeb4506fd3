// SPDX-License-Identifier: GPL-3.0-or-later
// A serial port that notes the time of every write on the program's side, for the pacing
// figures of the benchmarks (radio_sim's own times also show how late it woke up itself).
#pragma once

#include <vector>

#include "platform/clock.h"
#include "platform/serial_port.h"

namespace bench {

class TimedPort : public platform::SerialPort {
 public:
  TimedPort(platform::SerialPort& port, platform::Clock& clock) : port_(port), clock_(clock) {}
  std::vector<platform::Nanos> writes;
  bool present(const std::string& d) override { return port_.present(d); }
  platform::Result<void> open(const std::string& d) override { return port_.open(d); }
  void close() override { port_.close(); }
  bool is_open() const override { return port_.is_open(); }
  platform::Result<void> write_byte(std::uint8_t b) override {
    platform::Result<void> r = port_.write_byte(b);
    writes.push_back(clock_.now());
    return r;
  }
  platform::Result<std::uint8_t> read_byte(platform::Nanos t) override {
    return port_.read_byte(t);
  }
  platform::Result<void> drain() override { return port_.drain(); }

 private:
  platform::SerialPort& port_;
  platform::Clock& clock_;
};

}  // namespace bench
