// SPDX-License-Identifier: GPL-3.0-or-later
// The three bytes that start a radio's image, 0x60 0x70 0x80, and how they are waited for:
// the same rule on the serial line and in a captured stream.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace transfer {

inline constexpr std::array<std::uint8_t, 3> image_header = {0x60, 0x70, 0x80};

// The header bytes matched after `byte`, when `matched` (0 to 2) were before; 3 completes
// it. A byte out of order sends the wait back to the start; it does not begin a new header
// itself, not even a 0x60 (so 60 60 70 80 is no header, while 55 60 70 80 is).
inline int header_progress(int matched, std::uint8_t byte) {
  return byte == image_header[static_cast<std::size_t>(matched)] ? matched + 1 : 0;
}

// Where the image starts in captured bytes: the position of the 0x60 of the first header
// found by that rule, empty when there is none.
inline std::optional<std::size_t> find_image_header(std::span<const std::uint8_t> bytes) {
  int matched = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    matched = header_progress(matched, bytes[i]);
    if (matched == 3) return i - 2;
  }
  return std::nullopt;
}

}  // namespace transfer
