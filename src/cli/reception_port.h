// SPDX-License-Identifier: GPL-3.0-or-later
// The port a reading goes through: it shows each received byte to the progress display and
// ends the reception when Ctrl-C is pressed, since nothing is asked between two bytes.
#pragma once

#include <functional>

#include "platform/serial_port.h"

namespace cli {

class ReceptionPort : public platform::SerialPort {
 public:
  ReceptionPort(platform::SerialPort& inner, std::function<void(std::uint8_t)> on_byte,
                std::function<bool()> interrupted)
      : inner_(inner), on_byte_(std::move(on_byte)), interrupted_(std::move(interrupted)) {}

  bool present(const std::string& device) override { return inner_.present(device); }
  platform::Result<void> open(const std::string& device) override { return inner_.open(device); }
  void close() override { inner_.close(); }
  bool is_open() const override { return inner_.is_open(); }
  platform::Result<void> write_byte(std::uint8_t byte) override { return inner_.write_byte(byte); }
  platform::Result<std::uint8_t> read_byte(platform::Nanos timeout) override;
  platform::Result<void> drain() override { return inner_.drain(); }

 private:
  platform::SerialPort& inner_;
  std::function<void(std::uint8_t)> on_byte_;
  std::function<bool()> interrupted_;
};

}  // namespace cli
