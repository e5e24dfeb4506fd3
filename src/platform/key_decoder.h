// SPDX-License-Identifier: GPL-3.0-or-later
// Turns what the terminal sends (bytes, and the curses library's codes for the sequences its
// terminal description names) into the program's keys: Alt as an Esc prefix, the usual escape
// sequences of every common terminal whatever TERM says, UTF-8 characters, PC characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/terminal.h"

namespace platform {

// One unit of input: a byte as the terminal sent it, or a key code of the curses library
// (KEY_UP, KEY_F(1), ...).
struct InputUnit {
  bool is_key_code = false;
  std::uint32_t value = 0;
  static InputUnit byte(std::uint8_t b) { return {false, b}; }
  static InputUnit key_code(std::uint32_t code) { return {true, code}; }
};

// How the terminal encodes characters above ASCII: UTF-8, or one byte each (taken as
// Latin-1, what 8-bit terminals send).
enum class Charset : std::uint8_t { utf8, eight_bit };

struct DecodedKey {
  Key key;               // KeyName::none when the units mean nothing to the program
  std::size_t used = 0;  // how many units from the front belong to this key
};

// Decodes the key at the front of `units`. used == 0 means that the front may still grow
// into a longer key (a lone Esc, Esc [ 1, a UTF-8 lead byte) and more has to be waited for;
// once the short wait has passed without more (`waited`), the front is decided as it stands
// and used >= 1. Escape sequences nobody knows are dropped whole, never typed as text;
// bytes that form no character give KeyName::unusable. Bytes above 0x7F are never Alt.
DecodedKey decode_key(std::span<const InputUnit> units, Charset charset, bool waited);

// Collects units as they arrive and hands out the keys they complete, holding back the front
// while it may still grow into a longer key.
class KeyDecoder {
 public:
  explicit KeyDecoder(Charset charset) : charset_(charset) {}
  void add(InputUnit unit) { pending_.push_back(unit); }
  // The keys complete so far, oldest first. `waited`: the short wait for more brought nothing,
  // so everything held is decided now.
  std::vector<Key> take_keys(bool waited);
  // Units are held back waiting for the rest of a sequence or character.
  bool holding() const { return !pending_.empty(); }

 private:
  Charset charset_;
  std::vector<InputUnit> pending_;
};

}  // namespace platform
