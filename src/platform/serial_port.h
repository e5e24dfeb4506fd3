// SPDX-License-Identifier: GPL-3.0-or-later
// A serial device as the radio link uses it: opened raw at 9600 baud 8E2, one byte written
// or read at a time. PosixSerialPort is the real one; tests use MemorySerialPort or a pty.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace platform {

enum class IoStatus { ok, timed_out, failed };

struct IoResult {
  IoStatus status = IoStatus::ok;
  std::uint8_t byte = 0;  // the byte read
  std::string error;      // what went wrong (failed), naming the device
};

// Why a device could not be opened: `reason` names the device and the fault, `advice` says
// what the user can do about it ("" when nothing).
struct OpenError {
  std::string reason;
  std::string advice;
  explicit operator bool() const { return !reason.empty(); }
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Whether the device can serve as a serial port (see the detection rules of each port).
  virtual bool present(const std::string& device) = 0;
  // Closes any device opened before, then opens and configures this one for the radio.
  virtual OpenError open(const std::string& device) = 0;
  virtual bool is_open() const = 0;
  virtual IoResult write_byte(std::uint8_t byte) = 0;
  // Waits at most `timeout` for one byte.
  virtual IoResult read_byte(Nanos timeout) = 0;
  // Drops whatever arrived before now.
  virtual void discard_input() = 0;
  // Waits until everything written has left the port.
  virtual IoResult drain() = 0;
};

}  // namespace platform
