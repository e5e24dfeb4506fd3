// SPDX-License-Identifier: GPL-3.0-or-later
// Terminal keys to the program's key strings.
#include "ui/key_code.h"

#include <cctype>
#include <string_view>

namespace ui {

namespace {

// Scan codes of Alt+letter and Alt+digit, as the PC keyboard reports them.
int alt_scan_code(std::uint8_t ch) {
  // Each letter is looked up by its place in its keyboard row, and that place is added to the
  // row's base: 'w' is place 1 of "qwertyuiop", so it gives 16 + 1 = 17. Digits '1'..'9' give
  // 120..128, and '0' gives 129.
  constexpr std::string_view row1 = "qwertyuiop", row2 = "asdfghjkl", row3 = "zxcvbnm";
  // The letter is lowered first, so Alt with an upper-case letter gives the same code as Alt with
  // the lower-case one.
  const char c = static_cast<char>(std::tolower(ch));
  if (auto p = row1.find(c); p != std::string_view::npos) return 16 + static_cast<int>(p);
  if (auto p = row2.find(c); p != std::string_view::npos) return 30 + static_cast<int>(p);
  if (auto p = row3.find(c); p != std::string_view::npos) return 44 + static_cast<int>(p);
  if (c >= '1' && c <= '9') return 120 + (c - '1');
  if (c == '0') return 129;
  // Zero means the key has no Alt code, and key_code turns that into "".
  return 0;
}

}  // namespace

HistoryKey history_key(const platform::Key& key) {
  // Only an unmodified character key can be undo or redo. The raw control byte is compared, so
  // Alt+Ctrl-Z is no history key.
  if (key.name != platform::KeyName::character || key.alt) return HistoryKey::none;
  if (key.ch == static_cast<std::uint8_t>(keys::ctrl_z[0])) return HistoryKey::undo;
  if (key.ch == static_cast<std::uint8_t>(keys::ctrl_y[0])) return HistoryKey::redo;
  return HistoryKey::none;
}

std::string key_code(const platform::Key& key) {
  using platform::KeyName;
  // clang-format off
  switch (key.name) {
    case KeyName::character:
      if (key.alt) {
        const int scan = alt_scan_code(key.ch);
        // Alt with anything outside the three rows and the digits is unknown and gives "".
        return scan ? extended_key(scan) : std::string();
      }
      // A plain character is its own single byte. A typed control character arrives as that byte,
      // e.g. Ctrl-X as 0x18.
      return std::string(1, static_cast<char>(key.ch));
    case KeyName::enter: return keys::enter;
    case KeyName::tab: return "\t";
    case KeyName::back_tab: return extended_key(15);
    case KeyName::escape: return keys::escape;
    case KeyName::backspace: return "\b";
    case KeyName::delete_key: return extended_key(83);
    case KeyName::insert: return extended_key(82);
    case KeyName::up: return extended_key(72);
    case KeyName::down: return extended_key(80);
    case KeyName::left: return extended_key(75);
    case KeyName::right: return extended_key(77);
    case KeyName::home: return extended_key(71);
    case KeyName::end: return extended_key(79);
    case KeyName::page_up: return extended_key(73);
    case KeyName::page_down: return extended_key(81);
    case KeyName::f11: return extended_key(133);
    case KeyName::f12: return extended_key(134);
    // These give "", which take_event treats as a key with no shortcut.
    case KeyName::none: case KeyName::unusable: return {};
    // Every name not listed above is counted from KeyName::f1: F4 gives 59 + 3 = 62.
    default: break;
  }
  // clang-format on
  // F1..F10 are scan codes 59..68 in order.
  return extended_key(59 + (static_cast<int>(key.name) - static_cast<int>(KeyName::f1)));
}

}  // namespace ui
