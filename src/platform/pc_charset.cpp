// SPDX-License-Identifier: GPL-3.0-or-later
// The code page 437 table and the ASCII stand-ins.
#include "platform/pc_charset.h"

#include <array>

namespace platform {

namespace {

// Glyphs of the control range 0x00..0x1F and of 0x7F..0xFF; 0x20..0x7E are ASCII.
constexpr std::array<char16_t, 32> low = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC'};

// Indexed by the byte minus 0x80, so its 128 entries cover 0x80..0xFF. Only this table is searched
// when a typed character is mapped back, so a look-alike that appears only in `low` never yields a
// byte.
constexpr std::array<char16_t, 128> high = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0'};

}  // namespace

// The byte's range picks the source. Below 0x20 it comes from `low`, 0x20..0x7E is its own code
// point, 0x7F has one fixed glyph, and the rest comes from `high`. For example, 0x41 gives 0x41
// and 0x85 gives high[5].
char32_t pc_to_unicode(std::uint8_t ch) {
  if (ch < 0x20) return low[ch];
  if (ch < 0x7F) return ch;
  if (ch == 0x7F) return U'\u2302';
  return high[ch - 0x80];
}

// Printable ASCII maps to itself. Any other code point below 0x80 (controls, 0x7F) gives no byte.
// Above that, the first index i in `high` holding the code point gives 0x80 + i, so a match at
// index 3 yields 0x83.
std::optional<std::uint8_t> unicode_to_pc(char32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<std::uint8_t>(code_point);
  if (code_point < 0x80) return std::nullopt;
  for (std::size_t i = 0; i < high.size(); ++i)
    if (high[i] == code_point) return static_cast<std::uint8_t>(0x80 + i);
  return std::nullopt;
}

char pc_to_ascii(std::uint8_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<char>(ch);
  // low[0] is a plain space, which no case below catches; without this line, byte 0 would come out
  // as '?'.
  if (ch == 0) return ' ';
  // clang-format off
  switch (pc_to_unicode(ch)) {
    case U'\u2500': case U'\u2550': return '-';
    case U'\u2502': case U'\u2551': return '|';
    case U'\u00BB': return '>';
    case U'\u00AB': return '<';
    case U'\u00A0': return ' ';
    // The scroll bar: its arrows, its track (light shade) and its thumb (full block) stay
    // told apart.
    case U'\u25B2': case U'\u2191': return '^';
    case U'\u25BC': case U'\u2193': return 'v';
    case U'\u25C4': case U'\u2190': return '<';
    case U'\u25BA': case U'\u2192': return '>';
    case U'\u2591': return '.';
    case U'\u2592': case U'\u2593': case U'\u2588': case U'\u25A0': return '#';
    default: break;
  }
  // clang-format on
  // Corners, tees and crossings of both line kinds.
  const char32_t u = pc_to_unicode(ch);
  // Whatever is left in U+250C..U+256C becomes '+'; for example, U+2510 gives '+'. Anything else,
  // such as an accented letter, gives '?'.
  if (u >= U'\u250C' && u <= U'\u256C') return '+';
  return '?';
}

}  // namespace platform
