// SPDX-License-Identifier: GPL-3.0-or-later
// The PC character set of the screen buffer as a terminal shows it: each byte to its Unicode
// look-alike (box drawing, the menu mark 175 as "»"), or to plain ASCII where UTF-8 is missing.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The code point shown for a PC-character-set byte; 0 shows as a blank.
char32_t pc_to_unicode(std::uint8_t ch);
// The PC-character-set byte of a typed character, if the set has it.
std::optional<std::uint8_t> unicode_to_pc(char32_t code_point);
// A printable ASCII stand-in for terminals without UTF-8: lines become + - |, arrows ^ v < >,
// the light shade "." and the solid blocks "#", the rest "?".
char pc_to_ascii(std::uint8_t ch);

}  // namespace platform
