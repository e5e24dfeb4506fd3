// SPDX-License-Identifier: GPL-3.0-or-later
// Progress texts of the transfer windows.
#include "transfer/transfer_progress.h"

#include <algorithm>
#include <cstdio>

#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

namespace transfer {

namespace {

// One pass is every image record in its frame; with P = pass_bytes, the whole run is 7P and pass k
// covers bytes (k-1)P to kP-1.
constexpr long pass_bytes = static_cast<long>(image_records) * frame_bytes;
constexpr std::int64_t second_ns = 1'000'000'000;

}  // namespace

long programming_bytes() {
  return pass_bytes * programming_passes;
}

// Whole passes done plus one is the pass of the next byte: 2P sent gives 3. The clamp keeps the
// result in 1 to programming_passes, so 7P sent still reports 7 and a negative count reports 1.
int pass_in_progress(long bytes_sent) {
  return static_cast<int>(std::clamp<long>(bytes_sent / pass_bytes + 1, 1, programming_passes));
}

std::int64_t programming_time_left(long bytes_sent, std::int64_t elapsed_ns,
                                   std::int64_t byte_period_ns) {
  // Floored at zero so a count past the end never gives negative time.
  const long left = std::max(programming_bytes() - bytes_sent, 0L);
  // Before the first byte there is no measured pace, and the nominal byte_period_ns decides alone.
  const std::int64_t measured = bytes_sent > 0 ? elapsed_ns / bytes_sent : 0;
  // The slower of the two paces is used, so the estimate never promises more speed than the
  // nominal period allows.
  return left * std::max(measured, byte_period_ns);
}

std::string programming_progress_text(long bytes_sent, std::int64_t left_ns) {
  // Integer division truncates, so 99.9 percent shows 99 until the last byte.
  const long percent = std::clamp(bytes_sent, 0L, programming_bytes()) * 100 / programming_bytes();
  // Rounds to the nearest second: 2.5 s left becomes (2.5e9 + 0.5e9) / 1e9 = 3.
  const long seconds =
      static_cast<long>((std::max<std::int64_t>(left_ns, 0) + second_ns / 2) / second_ns);
  char text[64];
  std::snprintf(text, sizeof text, "Pass %d of %d    %ld%%    %ld:%02ld left",
                pass_in_progress(bytes_sent), programming_passes, percent, seconds / 60,
                seconds % 60);
  return text;
}

// Truncating division counts only complete passes: 2P - 1 bytes gives 1.
int passes_received(long bytes_sent) {
  return static_cast<int>(std::clamp<long>(bytes_sent / pass_bytes, 0, programming_passes));
}

std::string stopped_radio_text(long bytes_sent) {
  const int passes = passes_received(bytes_sent);
  if (passes == 0) return "the radio has not been programmed. Program it again.";
  return "the radio has received the whole data " +
         (passes == 1 ? std::string("once") : std::to_string(passes) + " times") + ".";
}

std::string programming_stopped_text(long bytes_sent) {
  // One byte is taken off so that a stop exactly on a boundary names the pass that just ended: P
  // bytes gives pass 1, not 2; 0 bytes stays at pass 1.
  return "Stopped in pass " + std::to_string(pass_in_progress(std::max(bytes_sent - 1, 0L))) +
         " of " + std::to_string(programming_passes) + ": " + stopped_radio_text(bytes_sent);
}

std::string header_wait_text(std::int64_t left_ns) {
  // Rounds up, so 82.1 s shows 83 and 0 appears only when no time is left.
  const long seconds =
      static_cast<long>((std::max<std::int64_t>(left_ns, 0) + second_ns - 1) / second_ns);
  return "Waiting for the radio: " + std::to_string(seconds) +
         (seconds == 1 ? " second left" : " seconds left");
}

std::string received_text(long bytes_received) {
  return "Received " + std::to_string(bytes_received) + " of " +
         std::to_string(image_stream_bytes) + " bytes";
}

}  // namespace transfer
