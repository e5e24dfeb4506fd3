// SPDX-License-Identifier: GPL-3.0-or-later
// The progress lines of the transfer windows: where a programming run stands and how long it
// still takes, the seconds left for the radio to start sending, the bytes received so far.
#pragma once

#include <cstdint>
#include <string>

namespace transfer {

// Everything a full programming run sends: the framed image, seven times over.
long programming_bytes();

// The pass (1 to 7) that the next byte belongs to after `bytes_sent`; 7 once all are sent.
int pass_in_progress(long bytes_sent);

// Nanoseconds still needed for the rest of the run: the bytes left at the pace measured so
// far, never faster than one byte per `byte_period_ns`.
std::int64_t programming_time_left(long bytes_sent, std::int64_t elapsed_ns,
                                   std::int64_t byte_period_ns);

// "Pass 2 of 7    31%    2:45 left".
std::string programming_progress_text(long bytes_sent, std::int64_t left_ns);

// The whole passes (0 to 7) that the radio has received after `bytes_sent`.
int passes_received(long bytes_sent);

// Where a run stopped after `bytes_sent` left the radio: "the radio has not been programmed.
// Program it again." before it has received one whole pass, else "the radio has received the
// whole data once." ("... 2 times."), to be followed by the words on the LED.
std::string stopped_radio_text(long bytes_sent);

// "Stopped in pass 1 of 7: " and stopped_radio_text, for a run that Esc stopped after
// `bytes_sent` (the pass of the last byte sent).
std::string programming_stopped_text(long bytes_sent);

// "Waiting for the radio: 83 seconds left", the seconds counted up.
std::string header_wait_text(std::int64_t left_ns);

// "Received 4212 of 17424 bytes".
std::string received_text(long bytes_received);

}  // namespace transfer
