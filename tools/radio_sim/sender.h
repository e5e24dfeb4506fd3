// SPDX-License-Identifier: GPL-3.0-or-later
// Sending an image to the program as a radio does after the Monitor-button start.
#pragma once

#include <cstdint>
#include <vector>

#include "sim_pty.h"

namespace radio_sim {

struct SendPlan {
  std::vector<std::uint8_t> prefix;  // other bytes first, as a radio may send
  std::vector<std::uint8_t> image;   // the frames, header bytes included
  long stop_after = -1;              // send only this many image bytes (a radio that stops)
  bool paced = true;                 // one byte per character time (1.25 ms), else at once
};

// Returns the number of bytes written.
long send(const SimPty& pty, const SendPlan& plan);

}  // namespace radio_sim
