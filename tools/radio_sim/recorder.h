// SPDX-License-Identifier: GPL-3.0-or-later
// Recording what the program sends to the radio: every byte with the time it was read, then
// the checks a radio would make of the frames, the passes and the pacing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim_pty.h"

namespace radio_sim {

struct Recording {
  std::vector<std::uint8_t> bytes;
  std::vector<std::int64_t> at;  // when each byte was read, ns
  // Whether the byte came while the line was empty and this side waited for it, so that `at`
  // is when it came (give or take this side's own wake-up); a byte that was already there (a
  // busy machine read late) has no time of its own.
  std::vector<bool> timed;
};

// Reads byte by byte until `expected` bytes came or the line was idle for idle_ms after the
// first byte; a byte beyond `expected` is left on the line for the next recording.
Recording record(const SimPty& pty, std::size_t expected, int idle_ms);

// Prints the report; returns true when the stream is a complete, well-formed programming run.
// `save_path`, when not empty, receives the first pass (the image) once one is complete.
bool report(const Recording& r, const std::string& save_path);

}  // namespace radio_sim
