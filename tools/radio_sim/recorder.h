// SPDX-License-Identifier: GPL-3.0-or-later
// Recording what the program sends to the radio: every byte with the time it arrived, then
// the checks a radio would make of the frames, the passes and the pacing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim_pty.h"

namespace radio_sim {

struct Recording {
  std::vector<std::uint8_t> bytes;
  std::vector<std::int64_t> at;  // arrival time of each byte, ns
};

// Reads until `expected` bytes came or the line was idle for idle_ms after the first byte.
Recording record(const SimPty& pty, std::size_t expected, int idle_ms);

// Prints the report; returns true when the stream is a complete, well-formed programming run.
bool report(const Recording& r, const std::string& save_path);

}  // namespace radio_sim
