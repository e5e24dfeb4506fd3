// Key decoding over the curses key codes.
#include "platform/key_decoder.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/pc_charset.h"

namespace platform {

namespace {

constexpr std::uint32_t esc = 27;

Key named(KeyName name) { return Key{name, 0, false}; }

Key from_key_code(std::uint32_t code) {
  const int c = static_cast<int>(code);
  if (c >= KEY_F(1) && c <= KEY_F(12))
    return named(static_cast<KeyName>(static_cast<int>(KeyName::f1) + (c - KEY_F(1))));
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
}

Key from_character(std::uint32_t cp) {
  switch (cp) {
    case '\r': case '\n': return named(KeyName::enter);
    case '\t': return named(KeyName::tab);
    case esc: return named(KeyName::escape);
    case 8: case 127: return named(KeyName::backspace);
    case 0: return {};
    default: break;
  }
  if (cp < 0x80) return Key{KeyName::character, static_cast<std::uint8_t>(cp), false};
  if (const auto pc = unicode_to_pc(cp)) return Key{KeyName::character, *pc, false};
  return {};
}

// An escape sequence the terminal library did not recognise (Esc [ ... final, Esc O x):
// its length, so that it is dropped whole instead of being typed as text.
std::size_t unknown_sequence_length(std::span<const InputUnit> units) {
  if (units.size() < 3) return 0;
  for (std::size_t i = 1; i < units.size(); ++i)
    if (units[i].is_key_code) return 0;
  if (units[1].value == 'O') return 3;
  if (units[1].value != '[') return 0;
  for (std::size_t i = 2; i < units.size(); ++i) {
    const std::uint32_t c = units[i].value;
    if (c >= 0x40 && c <= 0x7E) return i + 1;  // the final byte
    if (c < 0x20 || c > 0x3F) return 0;        // not a parameter or intermediate byte
  }
  return 0;
}

}  // namespace

DecodedKey decode_key(std::span<const InputUnit> units) {
  if (units.empty()) return {};
  const InputUnit first = units[0];
  if (first.is_key_code) return {from_key_code(first.value), 1};
  if (first.value != esc || units.size() == 1) return {from_character(first.value), 1};

  const InputUnit next = units[1];
  if (next.is_key_code && (next.value == KEY_MOUSE || next.value == KEY_RESIZE))
    return {named(KeyName::escape), 1};
  if (next.is_key_code) {
    // Alt with a special key (some terminals send Esc before the key): the key itself.
    Key key = from_key_code(next.value);
    key.alt = key.name != KeyName::none;
    return {key, 2};
  }
  if (const std::size_t n = unknown_sequence_length(units)) return {Key{}, n};
  if (next.value >= 0x20 && next.value < 0x7F)
    return {Key{KeyName::character, static_cast<std::uint8_t>(next.value), true}, 2};
  // Esc Esc, Esc before a control character or a character above ASCII: a lone Esc, and
  // the rest is a key of its own.
  return {named(KeyName::escape), 1};
}

}  // namespace platform
