// SPDX-License-Identifier: GPL-3.0-or-later
// Key decoding over bytes and the curses key codes.
#include "platform/key_decoder.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/pc_charset.h"

namespace platform {

namespace {

constexpr std::uint32_t esc = 27;

Key named(KeyName name) {
  return Key{name, 0, false};
}
Key typed(std::uint8_t ch, bool alt = false) {
  return Key{KeyName::character, ch, alt};
}
Key function_key(int number) {
  return named(static_cast<KeyName>(static_cast<int>(KeyName::f1) + number - 1));
}

// Nothing decided yet: the front may still grow into a longer key.
constexpr DecodedKey wait_for_more{};

Key from_key_code(std::uint32_t code) {
  const int c = static_cast<int>(code);
  if (c >= KEY_F(1) && c <= KEY_F(12)) return function_key(c - KEY_F(1) + 1);
  // clang-format off
  switch (c) {
    case KEY_UP: return named(KeyName::up);
    case KEY_DOWN: return named(KeyName::down);
    case KEY_LEFT: return named(KeyName::left);
    case KEY_RIGHT: return named(KeyName::right);
    case KEY_HOME: case KEY_A1: case KEY_FIND: return named(KeyName::home);
    case KEY_END: case KEY_C1: case KEY_SELECT: case KEY_LL: return named(KeyName::end);
    case KEY_PPAGE: case KEY_A3: return named(KeyName::page_up);
    case KEY_NPAGE: case KEY_C3: return named(KeyName::page_down);
    case KEY_IC: return named(KeyName::insert);
    case KEY_DC: return named(KeyName::delete_key);
    case KEY_BACKSPACE: return named(KeyName::backspace);
    case KEY_ENTER: return named(KeyName::enter);
    case KEY_BTAB: return named(KeyName::back_tab);
    default: return {};
  }
  // clang-format on
}

// A typed character by its code point (bytes of an 8-bit terminal are Latin-1).
Key from_character(std::uint32_t cp) {
  // clang-format off
  switch (cp) {
    case '\r': case '\n': return named(KeyName::enter);
    case '\t': return named(KeyName::tab);
    case esc: return named(KeyName::escape);
    case 8: case 127: return named(KeyName::backspace);
    case 0: return {};
    default: break;
  }
  // clang-format on
  if (cp < 0x80) return typed(static_cast<std::uint8_t>(cp));
  if (const auto pc = unicode_to_pc(cp)) return typed(*pc);
  return named(KeyName::unusable);
}

bool is_byte(const InputUnit& u) {
  return !u.is_key_code;
}
bool is_byte_in(const InputUnit& u, std::uint32_t low, std::uint32_t high) {
  return is_byte(u) && u.value >= low && u.value <= high;
}

// The parameters of a control sequence (digits and ";"); false for anything else (private
// markers such as "<" and "?", intermediate bytes).
bool csi_numbers(std::span<const InputUnit> bytes, int numbers[2], int& count) {
  count = 0;
  int value = -1;
  for (const InputUnit& u : bytes) {
    if (u.value >= '0' && u.value <= '9') {
      value = (value < 0 ? 0 : value) * 10 + static_cast<int>(u.value - '0');
      if (value > 9999) return false;
    } else if (u.value == ';') {
      if (count == 2) return false;
      numbers[count++] = value < 0 ? 1 : value;
      value = -1;
    } else {
      return false;
    }
  }
  if (value >= 0 || count > 0) {
    if (count == 2) return false;
    numbers[count++] = value < 0 ? 1 : value;
  }
  return true;
}

// The key of a complete control sequence Esc [ parameters final. Keys with modifiers
// (Esc [ 1 ; 5 A is Ctrl+Up) mean nothing to the program and are dropped.
Key csi_key(std::span<const InputUnit> parameters, std::uint32_t final_byte) {
  int numbers[2] = {0, 0};
  int count = 0;
  if (!csi_numbers(parameters, numbers, count)) return {};
  if (count == 2 && numbers[1] != 1) return {};
  if (final_byte == '~') {
    if (count == 0) return {};
    const int n = numbers[0];
    if (n >= 11 && n <= 15) return function_key(n - 10);  // F1..F5 as rxvt and PuTTY send them
    if (n >= 17 && n <= 21) return function_key(n - 11);  // F6..F10
    if (n == 23 || n == 24) return function_key(n - 12);  // F11, F12
    // clang-format off
    switch (n) {
      case 1: case 7: return named(KeyName::home);
      case 4: case 8: return named(KeyName::end);
      case 2: return named(KeyName::insert);
      case 3: return named(KeyName::delete_key);
      case 5: return named(KeyName::page_up);
      case 6: return named(KeyName::page_down);
      default: return {};
    }
    // clang-format on
  }
  if (count > 0 && numbers[0] != 1) return {};
  // clang-format off
  switch (final_byte) {
    case 'A': return named(KeyName::up);
    case 'B': return named(KeyName::down);
    case 'C': return named(KeyName::right);
    case 'D': return named(KeyName::left);
    case 'H': return named(KeyName::home);
    case 'F': return named(KeyName::end);
    case 'Z': return count == 0 ? named(KeyName::back_tab) : Key{};
    default: return {};
  }
  // clang-format on
}

// Esc [ ...: a control sequence, taken whole up to its final byte (0x40..0x7E) whether the
// program knows it or not.
DecodedKey decode_csi(std::span<const InputUnit> units, bool waited) {
  if (units.size() == 2) return waited ? DecodedKey{typed('[', true), 2} : wait_for_more;
  // The Linux console's F1..F5: Esc [ [ A..E.
  if (is_byte_in(units[2], '[', '[')) {
    if (units.size() == 3) return waited ? DecodedKey{Key{}, 3} : wait_for_more;
    if (is_byte_in(units[3], 'A', 'E'))
      return {function_key(static_cast<int>(units[3].value - 'A') + 1), 4};
    return {Key{}, is_byte_in(units[3], 0x40, 0x7E) ? 4u : 3u};
  }
  for (std::size_t i = 2; i < units.size(); ++i) {
    if (is_byte_in(units[i], 0x40, 0x7E)) {
      // Esc [ M and three bytes: a mouse report the curses library did not take.
      if (i == 2 && units[i].value == 'M') {
        if (units.size() >= 6) return {Key{}, 6};
        return waited ? DecodedKey{Key{}, units.size()} : wait_for_more;
      }
      return {csi_key(units.subspan(2, i - 2), units[i].value), i + 1};
    }
    // Broken off by a key code, a control character or a byte above ASCII: what came so far
    // is dropped and the rest is a key of its own.
    if (!is_byte_in(units[i], 0x20, 0x3F)) return {Key{}, i};
  }
  return waited ? DecodedKey{Key{}, units.size()} : wait_for_more;
}

// Esc O x: cursor keys, F1..F4 and the keypad in the terminal's application mode.
DecodedKey decode_ss3(std::span<const InputUnit> units, bool waited) {
  if (units.size() == 2) return waited ? DecodedKey{typed('O', true), 2} : wait_for_more;
  // Modifiers written before the final byte (Esc O 2 P is Shift+F1 on old xterms).
  std::size_t i = 2;
  while (i < units.size() && is_byte_in(units[i], '0', ';')) ++i;
  if (i == units.size()) return waited ? DecodedKey{Key{}, i} : wait_for_more;
  if (!is_byte_in(units[i], 0x40, 0x7E)) {
    // Not a sequence after all: Alt+O, and the rest keys of their own.
    return i == 2 ? DecodedKey{typed('O', true), 2} : DecodedKey{Key{}, i};
  }
  if (i > 2) return {Key{}, i + 1};
  const auto c = static_cast<char>(units[2].value);
  Key key;
  // clang-format off
  switch (c) {
    case 'A': key = named(KeyName::up); break;
    case 'B': key = named(KeyName::down); break;
    case 'C': key = named(KeyName::right); break;
    case 'D': key = named(KeyName::left); break;
    case 'H': key = named(KeyName::home); break;
    case 'F': key = named(KeyName::end); break;
    case 'P': case 'Q': case 'R': case 'S': key = function_key(c - 'P' + 1); break;
    case 'M': key = named(KeyName::enter); break;
    default:
      // The numeric keypad: Esc O p..y are 0..9, then . + - * / = and ,.
      if (c >= 'p' && c <= 'y') key = typed(static_cast<std::uint8_t>('0' + (c - 'p')));
      if (c == 'n') key = typed('.');
      if (c == 'k') key = typed('+');
      if (c == 'm') key = typed('-');
      if (c == 'j') key = typed('*');
      if (c == 'o') key = typed('/');
      if (c == 'X') key = typed('=');
      if (c == 'l') key = typed(',');
      break;
  }
  // clang-format on
  return {key, 3};
}

DecodedKey decode_escape(std::span<const InputUnit> units, bool waited) {
  if (units.size() == 1) return waited ? DecodedKey{named(KeyName::escape), 1} : wait_for_more;
  const InputUnit next = units[1];
  if (next.is_key_code) {
    // Alt with a special key (some terminals send Esc before the key): the key itself.
    Key key = from_key_code(next.value);
    key.alt = key.name != KeyName::none;
    return {key, 2};
  }
  if (next.value == '[') return decode_csi(units, waited);
  if (next.value == 'O') return decode_ss3(units, waited);
  if (next.value >= 0x20 && next.value < 0x7F)
    return {typed(static_cast<std::uint8_t>(next.value), true), 2};
  // Esc Esc, Esc before a control character or a byte above ASCII: a lone Esc, and the rest
  // is a key of its own.
  return {named(KeyName::escape), 1};
}

// A UTF-8 character from its lead byte on. A sequence that breaks off or is invalid is
// dropped as one unusable key; what broke it is a key of its own.
DecodedKey decode_utf8(std::span<const InputUnit> units, bool waited) {
  const std::uint32_t lead = units[0].value;
  std::size_t length = 0;
  std::uint32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
  } else {
    return {named(KeyName::unusable), 1};  // a stray continuation byte, or never valid
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i == units.size()) return waited ? DecodedKey{named(KeyName::unusable), i} : wait_for_more;
    // The second byte also rules out overlong forms, surrogates and code points past U+10FFFF.
    std::uint32_t low = 0x80, high = 0xBF;
    if (i == 1) {
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    if (!is_byte_in(units[i], low, high)) return {named(KeyName::unusable), i};
    cp = (cp << 6) | (units[i].value & 0x3F);
  }
  return {from_character(cp), length};
}

}  // namespace

DecodedKey decode_key(std::span<const InputUnit> units, Charset charset, bool waited) {
  if (units.empty()) return {};
  const InputUnit first = units[0];
  if (first.is_key_code) return {from_key_code(first.value), 1};
  if (first.value == esc) return decode_escape(units, waited);
  if (first.value >= 0x80 && charset == Charset::utf8) return decode_utf8(units, waited);
  return {from_character(first.value), 1};
}

std::vector<Key> KeyDecoder::take_keys(bool waited) {
  std::vector<Key> keys;
  std::size_t done = 0;
  while (done < pending_.size()) {
    const DecodedKey d = decode_key(std::span(pending_).subspan(done), charset_, waited);
    if (d.used == 0) break;
    if (d.key.name != KeyName::none) keys.push_back(d.key);
    done += d.used;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
  return keys;
}

}  // namespace platform
