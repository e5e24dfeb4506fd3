// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated radio's end of the cable: a pseudo-terminal whose other end the program
// opens as its serial port, and the clock the simulation times bytes with.
#pragma once

#include <cstdint>
#include <string>

namespace radio_sim {

struct SimPty {
  int master = -1;
  int slave = -1;  // kept open so the line stays up between the program's opens
  std::string path;
};

// Opens the pair, sets the line raw and prints the device path as the first line of output.
SimPty open_sim_pty();
// Monotonic time in nanoseconds.
std::int64_t now_ns();
void sleep_until_ns(std::int64_t deadline);
// True once the program has set the line to 9600 baud with 2 stop bits.
bool line_configured(const SimPty& pty);

}  // namespace radio_sim
