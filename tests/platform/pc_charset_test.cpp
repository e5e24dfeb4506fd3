// SPDX-License-Identifier: GPL-3.0-or-later
// The PC character set on a terminal: look-alikes for the characters the screens use, and
// typed characters back to PC bytes.
#include "platform/pc_charset.h"

#include <gtest/gtest.h>

namespace {

using platform::pc_to_ascii;
using platform::pc_to_unicode;
using platform::unicode_to_pc;

TEST(PcCharset, ScreenCharacters) {
  EXPECT_EQ(pc_to_unicode(0), U' ');
  EXPECT_EQ(pc_to_unicode('A'), U'A');
  EXPECT_EQ(pc_to_unicode(175), U'\u00BB');  // the menu mark
  EXPECT_EQ(pc_to_unicode(179), U'\u2502');
  EXPECT_EQ(pc_to_unicode(196), U'\u2500');
  EXPECT_EQ(pc_to_unicode(218), U'\u250C');
  EXPECT_EQ(pc_to_unicode(217), U'\u2518');
  EXPECT_EQ(pc_to_unicode(195), U'\u251C');
  EXPECT_EQ(pc_to_unicode(201), U'\u2554');
  EXPECT_EQ(pc_to_unicode(176), U'\u2591');  // scroll bar track
  EXPECT_EQ(pc_to_unicode(219), U'\u2588');
  EXPECT_EQ(pc_to_unicode(24), U'\u2191');
  EXPECT_EQ(pc_to_unicode(25), U'\u2193');
  EXPECT_EQ(pc_to_unicode(130), U'\u00E9');
  EXPECT_EQ(pc_to_unicode(255), U'\u00A0');
}

TEST(PcCharset, EveryByteAboveAsciiRoundTrips) {
  for (int b = 0x80; b <= 0xFF; ++b)
    EXPECT_EQ(unicode_to_pc(pc_to_unicode(static_cast<std::uint8_t>(b))), b) << b;
  EXPECT_EQ(unicode_to_pc(U'a'), 'a');
  EXPECT_EQ(unicode_to_pc(U'\x1b'), std::nullopt);
  EXPECT_EQ(unicode_to_pc(U'\u20AC'), std::nullopt);
}

TEST(PcCharset, AsciiStandIns) {
  EXPECT_EQ(pc_to_ascii(196), '-');
  EXPECT_EQ(pc_to_ascii(205), '-');
  EXPECT_EQ(pc_to_ascii(179), '|');
  EXPECT_EQ(pc_to_ascii(218), '+');
  EXPECT_EQ(pc_to_ascii(188), '+');
  EXPECT_EQ(pc_to_ascii(197), '+');
  EXPECT_EQ(pc_to_ascii(175), '>');
  EXPECT_EQ(pc_to_ascii(0), ' ');
  EXPECT_EQ(pc_to_ascii('x'), 'x');
  EXPECT_EQ(pc_to_ascii(130), '?');
  EXPECT_EQ(pc_to_ascii(1), '?');
}

// The scroll bar of the list box without UTF-8: arrows, track and thumb all differ.
TEST(PcCharset, AsciiScrollBar) {
  struct Case {
    std::uint8_t pc;
    char ascii;
  };
  for (const Case c : {Case{30, '^'}, Case{31, 'v'}, Case{17, '<'}, Case{16, '>'}, Case{24, '^'},
                       Case{25, 'v'}, Case{176, '.'}, Case{219, '#'}})
    EXPECT_EQ(pc_to_ascii(c.pc), c.ascii) << int(c.pc);
}

}  // namespace
