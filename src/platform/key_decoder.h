// Turns what the terminal library delivers (typed characters and its codes for special keys)
// into the program's keys: Alt as an Esc prefix, Enter, Backspace, PC characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/terminal.h"

namespace platform {

// One unit of input: a typed character (a Unicode code point) or a key code of the curses
// library (KEY_UP, KEY_F(1), ...).
struct InputUnit {
  bool is_key_code = false;
  std::uint32_t value = 0;
  static InputUnit character(std::uint32_t code_point) { return {false, code_point}; }
  static InputUnit key_code(std::uint32_t code) { return {true, code}; }
};

struct DecodedKey {
  Key key;                // KeyName::none when the units mean nothing to the program
  std::size_t used = 0;   // how many units from the front belong to this key (at least 1)
};

// Decodes the key at the front of `units`, which hold everything that had arrived together
// (an Esc is followed by what came with it, so Alt+letter is Esc then the letter).
// Typed characters at or above 0x80 are never Alt: they become PC characters or nothing.
DecodedKey decode_key(std::span<const InputUnit> units);

}  // namespace platform
