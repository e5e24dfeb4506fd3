// SPDX-License-Identifier: GPL-3.0-or-later
// Help texts broken between words to fit their width.
#include "cli/help_formatter.h"

#include <gtest/gtest.h>

namespace {

using cli::wrap_text;

// A word longer than the width is kept whole on a line of its own, a newline already in the text
// always breaks the line, and a trailing newline is kept.
TEST(WrapText, BreaksBetweenWordsAndKeepsLineBreaks) {
  struct Case {
    const char* text;
    std::size_t width;
    const char* wrapped;
  };
  const Case cases[] = {
      {"one two three", 7, "one two\nthree"},
      {"one two three", 13, "one two three"},
      {"one two three", 6, "one\ntwo\nthree"},
      {"a verylongword b", 4, "a\nverylongword\nb"},
      {"first line\nsecond", 80, "first line\nsecond"},
      {"first line\n", 5, "first\nline\n"},
      {"", 10, ""},
  };
  // The text is streamed after each failure, so a failing case names itself.
  for (const Case& c : cases) EXPECT_EQ(wrap_text(c.text, c.width), c.wrapped) << c.text;
}

}  // namespace
