// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port of a Linux machine through termios: exclusive, raw, 9600 baud, 8 data bits,
// even parity, 2 stop bits, no flow control, DTR raised and RTS low.
#pragma once

#include <string>

#include "platform/serial_port.h"

namespace platform {

// What to tell the user when `device` cannot be opened with this errno: the fault and what
// to do about it.
Failure serial_open_error(const std::string& device, int error_number);

class PosixSerialPort : public SerialPort {
 public:
  PosixSerialPort() = default;
  PosixSerialPort(const PosixSerialPort&) = delete;
  PosixSerialPort& operator=(const PosixSerialPort&) = delete;
  ~PosixSerialPort() override;

  // /dev/ttyS* nodes exist without hardware: they count only with a UART behind them. Any
  // other device counts when it is a terminal device, or exists and cannot be opened (so that
  // opening it reports why).
  bool present(const std::string& device) override;
  Result<void> open(const std::string& device) override;
  void close() override { close_device(); }
  bool is_open() const override { return fd_ >= 0; }
  Result<void> write_byte(std::uint8_t byte) override;
  Result<std::uint8_t> read_byte(Nanos timeout) override;
  Result<void> drain() override;

 private:
  void close_device();
  Failure fault(const char* what, int error_number) const;

  int fd_ = -1;
  std::string device_;
};

}  // namespace platform
