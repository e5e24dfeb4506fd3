// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as the program reads them: one byte for a character, or the two-byte extended code
// (0 then the scan code) for function, cursor and Alt keys, e.g. F4 = "\0\x3E".
#pragma once

#include <string>

#include "platform/terminal.h"

namespace ui {

// The key string of a terminal key; "" for keys the program does not know.
std::string key_code(const platform::Key& key);

// Ctrl-Z and Ctrl-Y: undo and redo wherever they are typed, never a field's character.
enum class HistoryKey { none, undo, redo };
HistoryKey history_key(const platform::Key& key);

inline std::string extended_key(int scan_code) {
  return std::string(1, '\0') + static_cast<char>(scan_code);
}

namespace keys {
inline const std::string escape = "\x1b";
inline const std::string enter = "\r";
inline const std::string ctrl_x = "\x18";
inline const std::string ctrl_y = "\x19";  // redo
inline const std::string ctrl_z = "\x1a";  // undo
inline const std::string f1 = extended_key(59);
inline const std::string f2 = extended_key(60);
inline const std::string f3 = extended_key(61);
inline const std::string f4 = extended_key(62);
inline const std::string f5 = extended_key(63);
inline const std::string f6 = extended_key(64);
inline const std::string f7 = extended_key(65);
inline const std::string f8 = extended_key(66);
inline const std::string f9 = extended_key(67);
inline const std::string f10 = extended_key(68);
}  // namespace keys

}  // namespace ui
