// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 (FIPS 180-4) of a byte string: the fleet log names the data file each radio was
// programmed from by the digest of its bytes, which outlives renames and later edits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace files {

std::array<std::uint8_t, 32> sha256(std::string_view bytes);

// The digest as 64 lower-case hex digits.
std::string sha256_hex(std::string_view bytes);

}  // namespace files
