// SPDX-License-Identifier: GPL-3.0-or-later
// The key decoder as tables: what arrived together and the key and unit count it gives, and
// streams fed byte by byte with the short wait passing between bursts.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Defined before curses.h so the header is read in its wide-character form.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace {

using platform::Charset;
using platform::InputUnit;
using platform::Key;
using platform::KeyName;

// B gives a unit holding one raw input byte and K one holding a curses key code such as KEY_UP;
// the casts only narrow the int literals the tables use.
InputUnit B(int byte) {
  return InputUnit::byte(static_cast<std::uint8_t>(byte));
}
InputUnit K(int code) {
  return InputUnit::key_code(static_cast<std::uint32_t>(code));
}
Key named(KeyName n) {
  return Key{n, 0, false};
}
// A character key holds its code as one byte, so the tables use ASCII values and PC set codes such
// as 130 and 160.
Key chr(int c, bool alt = false) {
  return Key{KeyName::character, static_cast<std::uint8_t>(c), alt};
}

// One decoding case: the units that arrived together, the key expected, and how many units from
// the front that key uses; the rest are left for the next key.
struct Case {
  const char* what;
  std::vector<InputUnit> units;
  Key key;
  std::size_t used;
};

// Units that arrived together, decided once the short wait for more has passed.
TEST(KeyDecoder, Table) {
  // All cases are decided after the wait. Esc before a printable character is Alt with it and uses
  // two units, while Esc before another Esc, a control character or a non-ASCII byte uses only one
  // and leaves the rest. An unknown CSI or SS3 sequence is used through its final byte and
  // dropped: in Esc [ 1 ; 5 P a six units go and a remains. A two-byte e acute gives PC 130; a
  // character outside the PC set uses all its bytes as one unusable key, a malformed sequence only
  // its first. Key{} means no key is given.
  const std::vector<Case> cases = {
      {"letter", {B('a')}, chr('a'), 1},
      {"digit then more", {B('7'), B('8')}, chr('7'), 1},
      {"Ctrl-X is a character", {B(24)}, chr(24), 1},
      {"Ctrl-C is a character", {B(3)}, chr(3), 1},
      {"Ctrl-Z is a character", {B(26)}, chr(26), 1},
      {"carriage return", {B('\r')}, named(KeyName::enter), 1},
      {"line feed", {B('\n')}, named(KeyName::enter), 1},
      {"keypad enter", {K(KEY_ENTER)}, named(KeyName::enter), 1},
      {"tab", {B('\t')}, named(KeyName::tab), 1},
      {"shift tab", {K(KEY_BTAB)}, named(KeyName::back_tab), 1},
      {"DEL byte", {B(127)}, named(KeyName::backspace), 1},
      {"Ctrl-H", {B(8)}, named(KeyName::backspace), 1},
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
      {"lone Esc", {B(27)}, named(KeyName::escape), 1},
      {"Alt+f", {B(27), B('f')}, chr('f', true), 2},
      {"Alt+F keeps its case", {B(27), B('F')}, chr('F', true), 2},
      {"Alt+1", {B(27), B('1')}, chr('1', true), 2},
      {"Alt+x then a key", {B(27), B('x'), B('y')}, chr('x', true), 2},
      {"Esc Esc is one Esc first", {B(27), B(27)}, named(KeyName::escape), 1},
      {"Esc before Ctrl-X", {B(27), B(24)}, named(KeyName::escape), 1},
      {"Esc before Enter", {B(27), B('\r')}, named(KeyName::escape), 1},
      {"Alt+Up is Up", {B(27), K(KEY_UP)}, Key{KeyName::up, 0, true}, 2},
      {"Esc before an unknown code", {B(27), K(KEY_F(30))}, Key{}, 2},
      {"Esc [ alone is Alt+[", {B(27), B('[')}, chr('[', true), 2},
      {"Esc O alone is Alt+O", {B(27), B('O')}, chr('O', true), 2},
      {"unknown CSI dropped whole",
       {B(27), B('['), B('1'), B(';'), B('5'), B('P'), B('a')},
       Key{},
       6},
      {"unknown SS3 dropped whole", {B(27), B('O'), B('z'), B('a')}, Key{}, 3},
      {"CSI broken off by Enter is dropped", {B(27), B('['), B('1'), B('\r')}, Key{}, 3},
      {"CSI broken off by a key code is dropped", {B(27), B('['), K(KEY_UP)}, Key{}, 2},
      {"CSI that never ends is dropped", {B(27), B('['), B('1'), B('5')}, Key{}, 4},
      {"Esc O then a control character is Alt+O", {B(27), B('O'), B(24)}, chr('O', true), 2},
      {"Esc [ M and three bytes is a mouse report",
       {B(27), B('['), B('M'), B(32), B(40), B(50)},
       Key{},
       6},
      // Characters above ASCII are never Alt, even a byte an 8-bit meta key would send.
      {"e acute is PC 130", {B(0xC3), B(0xA9)}, chr(130), 2},
      {"a acute is PC 160, not Alt+a", {B(0xC3), B(0xA1)}, chr(160), 2},
      {"Esc then e acute", {B(27), B(0xC3), B(0xA9)}, named(KeyName::escape), 1},
      {"euro sign is not in the PC set", {B(0xE2), B(0x82), B(0xAC)}, named(KeyName::unusable), 3},
      {"NUL", {B(0)}, Key{}, 1},
      {"lone lead byte", {B(0xC3)}, named(KeyName::unusable), 1},
      {"lead byte broken off by Esc", {B(0xF4), B(27)}, named(KeyName::unusable), 1},
      {"three-byte character broken off", {B(0xE2), B(0x82), B('a')}, named(KeyName::unusable), 2},
      {"stray continuation byte", {B(0xA9), B('a')}, named(KeyName::unusable), 1},
      {"never a lead byte", {B(0xFF)}, named(KeyName::unusable), 1},
      {"overlong form", {B(0xE0), B(0x82), B(0xAC)}, named(KeyName::unusable), 1},
      {"past U+10FFFF", {B(0xF4), B(0x90), B(0x80), B(0x80)}, named(KeyName::unusable), 1},
      {"lead byte before a key code", {B(0xC3), K(KEY_UP)}, named(KeyName::unusable), 1},
  };
  for (const Case& c : cases) {
    // The last argument says the wait has passed, so nothing is held back and each of these inputs
    // uses at least one unit.
    const platform::DecodedKey d = platform::decode_key(c.units, Charset::utf8, true);
    EXPECT_EQ(d.key, c.key) << c.what;
    EXPECT_EQ(d.used, c.used) << c.what;
  }
}

// A front that may still grow is held (used 0) until the wait has passed.
TEST(KeyDecoder, UnfinishedFrontsWaitForMore) {
  // Each front could still become a longer key: a lone Esc, a CSI or SS3 without its final byte, a
  // mouse report after Esc [ M with fewer than its three bytes, or a UTF-8 lead byte still short
  // of its continuation bytes.
  const std::vector<std::vector<InputUnit>> fronts = {
      {B(27)},
      {B(27), B('[')},
      {B(27), B('['), B('1')},
      {B(27), B('['), B('1'), B(';')},
      {B(27), B('['), B('[')},
      {B(27), B('['), B('M'), B(32)},
      {B(27), B('O')},
      {B(27), B('O'), B('2')},
      {B(0xC3)},
      {B(0xE2), B(0x82)},
      {B(0xF4), B(0x8F), B(0xBF)},
  };
  // Without the wait (false) each front is held whole: used stays 0 and no key comes out.
  for (const auto& units : fronts)
    EXPECT_EQ(platform::decode_key(units, Charset::utf8, false).used, 0u) << units.size();
}

TEST(KeyDecoder, EmptyInputGivesNothing) {
  // Even after the wait, no units give no key and use none.
  EXPECT_EQ(platform::decode_key({}, Charset::utf8, true).used, 0u);
}

// The keys as text for readable comparisons: "home", "a", "Alt+x", "F5", "?" (unusable).
std::string describe(const Key& key) {
  // Alt is shown as a prefix to whatever key follows.
  std::string text = key.alt ? "Alt+" : "";
  // clang-format off
  switch (key.name) {
    case KeyName::character:
      // Printable ASCII shows as itself and any other code as # and its decimal value, so 130
      // gives "#130".
      return text + (key.ch >= 0x20 && key.ch < 0x7F ? std::string(1, static_cast<char>(key.ch))
                                                     : "#" + std::to_string(key.ch));
    case KeyName::unusable: return text + "?";
    case KeyName::enter: return text + "Enter";
    case KeyName::tab: return text + "Tab";
    case KeyName::back_tab: return text + "BackTab";
    case KeyName::escape: return text + "Esc";
    case KeyName::backspace: return text + "BS";
    case KeyName::delete_key: return text + "Del";
    case KeyName::insert: return text + "Ins";
    case KeyName::up: return text + "Up";
    case KeyName::down: return text + "Down";
    case KeyName::left: return text + "Left";
    case KeyName::right: return text + "Right";
    case KeyName::home: return text + "Home";
    case KeyName::end: return text + "End";
    case KeyName::page_up: return text + "PgUp";
    case KeyName::page_down: return text + "PgDn";
    case KeyName::none: return text + "none";
    // The remaining names are taken as F keys counted from f1, which relies on f1 to f12 following
    // one another in KeyName: f5 is four past f1 and gives "F5".
    default:
      return text + "F" +
             std::to_string(static_cast<int>(key.name) - static_cast<int>(KeyName::f1) + 1);
  }
  // clang-format on
}

// Feeds each burst byte by byte, taking the keys complete after every byte; between bursts and
// at the end the short wait passes with nothing more.
std::string keys_of(const std::vector<std::string>& bursts, Charset charset = Charset::utf8) {
  platform::KeyDecoder decoder(charset);
  std::string out;
  // Appends each key taken to out, with one space between keys.
  auto take = [&](bool waited) {
    for (const Key& key : decoder.take_keys(waited))
      out += (out.empty() ? "" : " ") + describe(key);
  };
  for (const std::string& burst : bursts) {
    for (char c : burst) {
      decoder.add(InputUnit::byte(static_cast<std::uint8_t>(c)));
      // Without the wait only keys already complete come out; a front that may still grow stays
      // held.
      take(false);
    }
    // The wait passing at the end of a burst settles whatever is held, so the decoder holds
    // nothing afterwards.
    take(true);
    EXPECT_FALSE(decoder.holding());
  }
  return out;
}

// A stream: the bursts, with the wait passing after each, and the keys expected from them as
// describe writes them, separated by spaces.
struct Stream {
  std::vector<std::string> bursts;
  std::string keys;
};

TEST(KeyDecoder, EditingKeysInEveryCommonEncoding) {
  // With a modifier field of 2 or 5 the key is dropped, while Esc [ 1 ; 1 A is plain Up. A mouse
  // report, whether Esc [ M with three bytes or the Esc [ < form up to M, is dropped whole. Keys
  // typed after unknown sequences in the same burst still come through.
  const std::vector<Stream> streams = {
      // Home and End: xterm, its keypad mode, VT220/tmux/screen/PuTTY, rxvt.
      {{"\x1b[H", "\x1b[F", "\x1bOH", "\x1bOF"}, "Home End Home End"},
      {{"\x1b[1~", "\x1b[4~", "\x1b[7~", "\x1b[8~"}, "Home End Home End"},
      {{"\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}, "Ins Del PgUp PgDn"},
      {{"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D"}, "Up Down Right Left"},
      {{"\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD"}, "Up Down Right Left"},
      {{"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS"}, "F1 F2 F3 F4"},
      {{"\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~", "\x1b[15~"}, "F1 F2 F3 F4 F5"},
      {{"\x1b[[A", "\x1b[[B", "\x1b[[C", "\x1b[[D", "\x1b[[E"}, "F1 F2 F3 F4 F5"},
      {{"\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"}, "F6 F7 F8 F9 F10"},
      {{"\x1b[23~", "\x1b[24~", "\x1b[Z"}, "F11 F12 BackTab"},
      // Sequences typed faster than the wait, in one burst.
      {{"\x1b[1~\x1b[4~\x1bOP"}, "Home End F1"},
      // The keypad in application mode.
      {{"\x1bOp\x1bOy\x1bOn\x1bOk\x1bOm\x1bOM"}, "0 9 . + - Enter"},
      // With modifiers, and sequences nobody knows: nothing, and never half typed.
      {{"\x1b[1;5A", "\x1b[1;2H", "\x1b[3;5~", "\x1b[1;2P", "\x1bO2P"}, ""},
      {{"\x1b[1;5Ax\x1b[99~y\x1b[?1;2cz"}, "x y z"},
      {{"\x1b[<0;10;5M", "\x1b[M !!a"}, "a"},
      {{"\x1b[1;1A"}, "Up"},
  };
  for (const Stream& s : streams) EXPECT_EQ(keys_of(s.bursts), s.keys) << s.keys;
}

TEST(KeyDecoder, EscAndAltByTheWait) {
  // Only the wait tells Esc from Alt: Esc and x in one burst make Alt+x, in two bursts Esc then x.
  // Esc [ 1 ends as nothing, while Esc [ 1 broken off by Enter loses the sequence but keeps the
  // Enter. In Esc Esc [ A the first Esc stands alone and the second starts the Up sequence.
  const std::vector<Stream> streams = {
      {{"\x1b"}, "Esc"},        {{"\x1b", "\x1b"}, "Esc Esc"}, {{"\x1bx"}, "Alt+x"},
      {{"\x1b", "x"}, "Esc x"}, {{"\x1b["}, "Alt+["},          {{"\x1bO"}, "Alt+O"},
      {{"\x1b[1"}, ""},         {{"\x1b[1\r"}, "Enter"},       {{"\x1b\x1b[A"}, "Esc Up"},
  };
  for (const Stream& s : streams) EXPECT_EQ(keys_of(s.bursts), s.keys) << s.keys;
}

// A stray byte is one unusable key after the wait at the latest, and the keys after it work.
TEST(KeyDecoder, StrayBytesNeverSwallowTheKeysAfterThem) {
  // A complete e acute is #130, but an incomplete character counts once as ? however many of its
  // bytes came, each stray continuation byte is a ? of its own, and whatever follows decodes as
  // usual: the two stray bytes before x give ? ? x, and a cut-off three-byte start before Esc [ A
  // gives ? Up.
  const std::vector<Stream> streams = {
      {{"\xc3\xa9"}, "#130"},
      {{"\xc3"}, "?"},
      {{"\xc3", "a"}, "? a"},
      {{"\xc3"
        "a"},
       "? a"},
      {{"\xf4", "\x1b"}, "? Esc"},
      {{"\xf4\x1b"}, "? Esc"},
      {{"\xe9", "\r"}, "? Enter"},
      {{"\xe9\r"}, "? Enter"},
      {{"\xe2\x82", "\x1b[A"}, "? Up"},
      {{"\xe2\x82\xac"}, "?"},
      {{"\xa9\xa9x"}, "? ? x"},
      {{"\x1b\xc3\xa9"}, "Esc #130"},
  };
  for (const Stream& s : streams) EXPECT_EQ(keys_of(s.bursts), s.keys) << s.keys;
}

// An 8-bit terminal sends one byte per character: Latin-1, and nothing is waited for.
TEST(KeyDecoder, EightBitBytesAreLatin1Characters) {
  // With Charset::eight_bit each byte is one Latin-1 character placed in the PC set, 0xE9 as 130
  // and 0xE1 as 160; 0xC3 and 0x80 give ? here, and a key after them still counts.
  EXPECT_EQ(keys_of({"\xe9\xe1"}, Charset::eight_bit), "#130 #160");
  EXPECT_EQ(keys_of({"\xc3"
                     "a"},
                    Charset::eight_bit),
            "? a");
  EXPECT_EQ(keys_of({"\x80\x1b"}, Charset::eight_bit), "? Esc");
  EXPECT_EQ(keys_of({"\x1b\xe9"}, Charset::eight_bit), "Esc #130");
  platform::KeyDecoder decoder(Charset::eight_bit);
  decoder.add(InputUnit::byte(0xE9));
  // No byte starts a longer character in this charset, so even without the wait the key comes out
  // at once.
  EXPECT_EQ(decoder.take_keys(false), std::vector<Key>{chr(130)});
}

}  // namespace
