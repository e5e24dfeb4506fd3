// SPDX-License-Identifier: GPL-3.0-or-later
// A serial port that writes every byte sent and received, with the time it passed, into a
// trace file before handing it on: the record of a transfer to look at for cable trouble.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/serial_port.h"

namespace platform {

class TracingSerialPort : public SerialPort {
 public:
  // Creates (or empties) the trace file; fails when it cannot be written.
  static Result<std::unique_ptr<TracingSerialPort>> create(SerialPort& inner, Clock& clock,
                                                           const std::string& path);
  TracingSerialPort(const TracingSerialPort&) = delete;
  TracingSerialPort& operator=(const TracingSerialPort&) = delete;
  ~TracingSerialPort() override;

  bool present(const std::string& device) override { return inner_.present(device); }
  Result<void> open(const std::string& device) override;
  void close() override { inner_.close(); }
  bool is_open() const override { return inner_.is_open(); }
  Result<void> write_byte(std::uint8_t byte) override;
  Result<std::uint8_t> read_byte(Nanos timeout) override;
  Result<void> drain() override;

  // Writes what is pending and closes the trace file (once; the destructor does it when
  // nobody did). Fails with the first error of the trace file: the trace is incomplete.
  Result<void> finish();
  // Set when the trace file could not take everything so far: the trace is incomplete.
  const std::string& write_error() const { return write_error_; }
  const std::string& path() const { return path_; }

 private:
  TracingSerialPort(SerialPort& inner, Clock& clock, std::FILE* file, std::string path);

  enum class Direction { none, sent, received };
  void add_byte(Direction direction, std::uint8_t byte, Nanos at);
  void note(Nanos at, const std::string& text);
  void end_line();
  void end_silence();
  void put(const std::string& text);

  SerialPort& inner_;
  Clock& clock_;
  std::FILE* file_;
  std::string path_;
  std::string write_error_;
  Nanos start_;
  Direction direction_ = Direction::none;
  std::string line_;
  int line_bytes_ = 0;
  Nanos last_byte_at_ = 0;
  Nanos silent_since_ = -1;  // reads that timed out since then, not yet written
  Nanos silent_until_ = 0;   // when the last of them gave up
};

}  // namespace platform
