// SPDX-License-Identifier: GPL-3.0-or-later
// A serial device as the radio link uses it: opened raw at 9600 baud 8E2, one byte written
// or read at a time. PosixSerialPort is the real one; tests use MemorySerialPort or a pty.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/failure.h"

namespace platform {

// A port's failures name the device: "/dev/ttyUSB0 is not there" with what the user can do
// about it when the device cannot be opened, "/dev/ttyUSB0: write failed (...)" when it stops
// working; a read that waited in vain is timed_out.

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Whether the device can serve as a serial port (see the detection rules of each port).
  virtual bool present(const std::string& device) = 0;
  // Closes any device opened before, then opens and configures this one for the radio.
  virtual Result<void> open(const std::string& device) = 0;
  // Gives the device back (its lock released), so that other programs may open it.
  virtual void close() = 0;
  virtual bool is_open() const = 0;
  virtual Result<void> write_byte(std::uint8_t byte) = 0;
  // Waits at most `timeout` for one byte.
  virtual Result<std::uint8_t> read_byte(Nanos timeout) = 0;
  // Waits until everything written has left the port.
  virtual Result<void> drain() = 0;
};

}  // namespace platform
