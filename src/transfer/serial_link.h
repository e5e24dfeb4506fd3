// SPDX-License-Identifier: GPL-3.0-or-later
// The link to the radio over a serial port: which devices are COM1 and COM2, opening one,
// sending bytes paced at 2 ms, and receiving with time-outs counted in PC timer ticks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/serial_port.h"

namespace transfer {

// One tick of the PC timer, 1/18.2065 s: the unit of the radio protocol's time-outs.
inline constexpr platform::Nanos tick_ns = 54'925'439;
inline constexpr int receive_timeout_ticks = 100;
inline constexpr int header_timeout_ticks = 1500;
// One byte every 2.0 ms: a full programming run takes about four minutes.
inline constexpr platform::Nanos byte_period_ns = 2'000'000;
// One character at 9600 baud 8E2 (12 bits): no two writes ever come closer than this.
inline constexpr platform::Nanos min_byte_gap_ns = 1'250'000;

struct DetectedPorts {
  std::string com1;  // the device found for COM1, "" when none
  std::string com2;
};

// The devices that may stand for COM1 (port 1) or COM2 (port 2), the first present one
// taken: COM1 is /dev/ttyS0, else /dev/ttyUSB0, else /dev/ttyACM0; COM2 the same with 1.
std::array<std::string, 3> port_candidates(int port);
// "/dev/ttyS0, /dev/ttyUSB0 or /dev/ttyACM0"
std::string port_candidates_text(int port);

// Finds COM1 and COM2 among their candidates. A device named on the command line
// (`com1_option`, `com2_option`) replaces a port's candidates. Asked again whenever the
// ports may have changed: a USB adapter comes and goes.
DetectedPorts detect_ports(platform::SerialPort& port, const std::string& com1_option,
                           const std::string& com2_option);

class SerialLink {
 public:
  SerialLink(platform::SerialPort& port, platform::Clock& clock) : port_(port), clock_(clock) {}
  // A device this link opened is given back when the link ends, so that other programs (a
  // second run on the same adapter) can open it while this one waits at its menus.
  ~SerialLink();
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  // Measures how late the clock's sleeps wake up, so that paced writes can aim at their
  // deadlines. Returns the lateness allowed for (at most 0.5 ms).
  platform::Nanos calibrate_delay();
  // Opens the device at 9600 baud 8E2 and starts a new pacing schedule.
  platform::Result<void> open_port(const std::string& device);
  // Writes one byte 2.0 ms after the previous one. A late write moves the schedule on
  // instead of sending a burst to catch up; no gap is ever under one character time.
  platform::Result<void> send_byte(int value);
  // After the last byte: waits until the port has sent everything.
  platform::Result<void> finish_sending();
  // Waits for 0x60 0x70 0x80 in a row; 1500 ticks in all (then timed_out), however many
  // other bytes come. Nothing received since the port was opened is dropped: a radio switched
  // on while the user still reads the prompt has its image kept by the port. `cancelled` is
  // asked every 100 ms (Esc stops the wait: cancelled).
  platform::Result<void> wait_for_header(const std::function<bool()>& cancelled);
  // One byte, or timed_out after 100 ticks.
  platform::Result<std::uint8_t> receive_byte();

 private:
  platform::Result<std::uint8_t> read_until(platform::Nanos deadline);

  platform::SerialPort& port_;
  platform::Clock& clock_;
  platform::Nanos wake_early_ = 0;
  platform::Nanos next_write_ = 0;
  bool scheduled_ = false;
  bool opened_ = false;  // this link opened the port
};

}  // namespace transfer
