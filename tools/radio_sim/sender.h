// SPDX-License-Identifier: GPL-3.0-or-later
// Sending an image to the program as a radio does after the Monitor-button start.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "sim_pty.h"

namespace radio_sim {

struct SendPlan {
  std::vector<std::uint8_t> prefix;  // other bytes first, as a radio may send
  std::vector<std::uint8_t> image;   // the frames, header bytes included
  long stop_after = -1;              // send only this many image bytes (a radio that stops)
  bool paced = true;                 // one byte per character time (1.25 ms), else at once
};

// The prefix and the part of the image the plan sends.
std::size_t bytes_to_send(const SendPlan& plan);
// Returns the number of bytes written. `started` is called once the first byte is on the
// line, so that whoever waits for it knows the radio has begun.
long send(const SimPty& pty, const SendPlan& plan, const std::function<void()>& started);

}  // namespace radio_sim
