// SPDX-License-Identifier: GPL-3.0-or-later
// The programming stream as the radio sees it: frame roles and addresses, seven identical
// passes, byte gaps stamped byte by byte, and the decoded image of the first pass.
#include "recorder.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

namespace radio_sim {

namespace {

constexpr std::size_t pass_bytes = transfer::image_records * transfer::frame_bytes;

// The frame's role nibbles and address must be those of record k.
bool frame_ok(const std::uint8_t* f, int k) {
  const int a = 16 * (k - 1);
  if (f[0] != (a > 0x0FFF ? 0x61 : 0x60)) return false;
  if (f[1] != 0x70 + ((a >> 8) & 0x0F) || f[2] != 0x80 + ((a >> 4) & 0x0F) || f[3] != 0x90)
    return false;
  for (int i = 4; i < transfer::frame_bytes; i += 2)
    if ((f[i] >> 4) != 4 || (f[i + 1] >> 4) != 5) return false;
  return true;
}

const char* model_name(int model) {
  return model == 1 ? "VR580" : "KV7700";
}
const char* band_name(int band) {
  return band == 2 ? "VHF" : "UHF";
}

}  // namespace

Recording record(const SimPty& pty, std::size_t expected, int idle_ms) {
  Recording r;
  while (r.bytes.size() < expected) {
    // One byte a read, stamped at once. Only a byte that came while the line was empty and
    // this side already waited for it has the time it came; one that was there before is
    // stamped when it was read.
    int waiting = 0;
    if (ioctl(pty.master, FIONREAD, &waiting) != 0) waiting = 1;
    pollfd p{pty.master, POLLIN, 0};
    const int n = poll(&p, 1, r.bytes.empty() ? -1 : idle_ms);
    if (n <= 0) break;
    std::uint8_t byte = 0;
    if (read(pty.master, &byte, 1) != 1) break;
    r.bytes.push_back(byte);
    r.at.push_back(now_ns());
    r.timed.push_back(waiting == 0);
  }
  return r;
}

bool report(const Recording& r, const std::string& save_path) {
  const std::size_t n = r.bytes.size();
  std::printf("bytes: %zu\n", n);
  const std::size_t frames = n / transfer::frame_bytes;
  std::size_t bad = 0;
  for (std::size_t i = 0; i < frames; ++i)
    if (!frame_ok(&r.bytes[i * transfer::frame_bytes], static_cast<int>(i % 484) + 1)) ++bad;
  const std::size_t rest = n % transfer::frame_bytes;
  if (rest == 0)
    std::printf("frames: %zu bad: %zu partial: 0\n", frames, bad);
  else
    std::printf("frames: %zu bad: %zu partial: 1 (%zu of %d bytes)\n", frames, bad, rest,
                transfer::frame_bytes);
  const std::size_t passes = n / pass_bytes;
  std::size_t identical = passes > 0 ? 1 : 0;
  for (std::size_t p = 1; p < passes; ++p)
    if (std::equal(r.bytes.begin(), r.bytes.begin() + pass_bytes, r.bytes.begin() + p * pass_bytes))
      ++identical;
  std::printf("passes: %zu identical: %zu\n", passes, identical);

  if (n > 1) {
    // Gaps only between two bytes that each came alone: a byte read late, behind another, has
    // no arrival time, and its gap of almost 0 ms would be the machine's, not the program's.
    std::vector<std::int64_t> gaps;
    std::size_t late = 0;
    for (std::size_t i = 1; i < n; ++i) {
      if (r.timed[i] && r.timed[i - 1])
        gaps.push_back(r.at[i] - r.at[i - 1]);
      else
        ++late;
    }
    std::sort(gaps.begin(), gaps.end());
    if (gaps.empty()) {
      std::printf("gap_ms: none measured (per byte as read here; %zu gaps read late)\n", late);
    } else {
      const auto under = std::lower_bound(gaps.begin(), gaps.end(), 1'250'000) - gaps.begin();
      std::printf(
          "gap_ms (per byte as read here; %zu gaps read late left out): min %.3f median %.3f "
          "max %.3f "
          "under_1.25: %td\n",
          late, gaps.front() / 1e6, gaps[gaps.size() / 2] / 1e6, gaps.back() / 1e6, under);
    }
    std::printf("duration_s: %.3f\n", (r.at.back() - r.at.front()) / 1e9);
  }

  if (passes >= 1) {
    const std::vector<std::uint8_t> first(r.bytes.begin(), r.bytes.begin() + pass_bytes);
    if (!save_path.empty()) {
      std::ofstream out(save_path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(first.data()),
                static_cast<std::streamsize>(first.size()));
      std::printf("saved: %s\n", save_path.c_str());
    }
    const auto decoded = transfer::decode_radio_image(first, model::ProgrammingData{});
    if (!decoded) {
      std::printf("image: refused: %s\n", decoded.failure().reason.c_str());
    } else {
      const transfer::DecodedImage& d = decoded.value();
      std::printf("image: %s %s reference %g kHz groups %d channels %d\n",
                  model_name(d.data.radio_model), band_name(d.data.band), d.reference_frequency,
                  d.data.group_count, model::total_channels(d.data));
      for (int c = 1; c <= model::total_channels(d.data); ++c) {
        const model::ChannelRecord& ch = d.data.record(c);
        if (ch.rx_frequency == 0.0) continue;
        std::printf("channel %d: rx %.4f tx %.4f\n", c, ch.rx_frequency, ch.tx_frequency);
      }
    }
  }
  return n == transfer::programming_passes * pass_bytes && bad == 0 &&
         identical == transfer::programming_passes;
}

}  // namespace radio_sim
