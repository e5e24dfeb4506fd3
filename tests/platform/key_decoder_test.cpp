// The key decoder as a table: what arrived together, and the key and unit count it gives.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace {

using platform::InputUnit;
using platform::Key;
using platform::KeyName;

InputUnit C(std::uint32_t cp) { return InputUnit::character(cp); }
InputUnit K(int code) { return InputUnit::key_code(static_cast<std::uint32_t>(code)); }
Key named(KeyName n) { return Key{n, 0, false}; }
Key chr(int c, bool alt = false) { return Key{KeyName::character, static_cast<std::uint8_t>(c), alt}; }

struct Case {
  const char* what;
  std::vector<InputUnit> units;
  Key key;
  std::size_t used;
};

TEST(KeyDecoder, Table) {
  const std::vector<Case> cases = {
      {"letter", {C('a')}, chr('a'), 1},
      {"digit then more", {C('7'), C('8')}, chr('7'), 1},
      {"Ctrl-X is a character", {C(24)}, chr(24), 1},
      {"Ctrl-C is a character", {C(3)}, chr(3), 1},
      {"Ctrl-Z is a character", {C(26)}, chr(26), 1},
      {"carriage return", {C('\r')}, named(KeyName::enter), 1},
      {"line feed", {C('\n')}, named(KeyName::enter), 1},
      {"keypad enter", {K(KEY_ENTER)}, named(KeyName::enter), 1},
      {"tab", {C('\t')}, named(KeyName::tab), 1},
      {"shift tab", {K(KEY_BTAB)}, named(KeyName::back_tab), 1},
      {"DEL byte", {C(127)}, named(KeyName::backspace), 1},
      {"Ctrl-H", {C(8)}, named(KeyName::backspace), 1},
      {"backspace key", {K(KEY_BACKSPACE)}, named(KeyName::backspace), 1},
      {"delete", {K(KEY_DC)}, named(KeyName::delete_key), 1},
      {"insert", {K(KEY_IC)}, named(KeyName::insert), 1},
      {"F1", {K(KEY_F(1))}, named(KeyName::f1), 1},
      {"F4", {K(KEY_F(4))}, named(KeyName::f4), 1},
      {"F10", {K(KEY_F(10))}, named(KeyName::f10), 1},
      {"F12", {K(KEY_F(12))}, named(KeyName::f12), 1},
      {"shifted F key is unknown", {K(KEY_F(13))}, Key{}, 1},
      {"up", {K(KEY_UP)}, named(KeyName::up), 1},
      {"down", {K(KEY_DOWN)}, named(KeyName::down), 1},
      {"left", {K(KEY_LEFT)}, named(KeyName::left), 1},
      {"right", {K(KEY_RIGHT)}, named(KeyName::right), 1},
      {"home", {K(KEY_HOME)}, named(KeyName::home), 1},
      {"keypad home", {K(KEY_A1)}, named(KeyName::home), 1},
      {"end", {K(KEY_END)}, named(KeyName::end), 1},
      {"keypad end", {K(KEY_C1)}, named(KeyName::end), 1},
      {"page up", {K(KEY_PPAGE)}, named(KeyName::page_up), 1},
      {"page down", {K(KEY_NPAGE)}, named(KeyName::page_down), 1},
      {"lone Esc", {C(27)}, named(KeyName::escape), 1},
      {"Alt+f", {C(27), C('f')}, chr('f', true), 2},
      {"Alt+F keeps its case", {C(27), C('F')}, chr('F', true), 2},
      {"Alt+1", {C(27), C('1')}, chr('1', true), 2},
      {"Alt+x then a key", {C(27), C('x'), C('y')}, chr('x', true), 2},
      {"Esc Esc is one Esc first", {C(27), C(27)}, named(KeyName::escape), 1},
      {"Esc before Ctrl-X", {C(27), C(24)}, named(KeyName::escape), 1},
      {"Esc before Enter", {C(27), C('\r')}, named(KeyName::escape), 1},
      {"Alt+Up is Up", {C(27), K(KEY_UP)}, Key{KeyName::up, 0, true}, 2},
      {"Esc before an unknown code", {C(27), K(KEY_F(30))}, Key{}, 2},
      {"Esc [ alone is Alt+[", {C(27), C('[')}, chr('[', true), 2},
      {"unknown CSI dropped whole", {C(27), C('['), C('1'), C(';'), C('5'), C('P'), C('a')},
       Key{}, 6},
      {"unknown SS3 dropped whole", {C(27), C('O'), C('x'), C('a')}, Key{}, 3},
      {"unfinished CSI is Alt+[", {C(27), C('['), C('1'), C('\r')}, chr('[', true), 2},
      // Characters above ASCII are never Alt, even a byte an 8-bit meta key would send.
      {"e acute is PC 130", {C(0xE9)}, chr(130), 1},
      {"raw 0xE1 is a-acute, not Alt+a", {C(0xE1)}, chr(160), 1},
      {"Esc then e acute", {C(27), C(0xE9)}, named(KeyName::escape), 1},
      {"not in the PC set", {C(0x20AC)}, Key{}, 1},
      {"NUL", {C(0)}, Key{}, 1},
  };
  for (const Case& c : cases) {
    const platform::DecodedKey d = platform::decode_key(c.units);
    EXPECT_EQ(d.key, c.key) << c.what;
    EXPECT_EQ(d.used, c.used) << c.what;
  }
}

TEST(KeyDecoder, EmptyInputGivesNothing) {
  EXPECT_EQ(platform::decode_key({}).used, 0u);
}

}  // namespace
