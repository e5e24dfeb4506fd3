// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/number_entry.h"

#include <gtest/gtest.h>

namespace {

// Empty or all-blank text gives "Invalid Input" whatever the limit. A value of 0 or one above the
// limit gives the caller's message. Leading zeros ("007") and surrounding blanks (" 1 ") are
// accepted.
TEST(NumberEntry, BlankIsInvalidInputAndRangeUsesTheCommandsMessage) {
  const struct {
    const char* text;
    int limit;
    const char* problem;
  } cases[] = {
      {" ", 12, "Invalid Input|"},
      {"   ", 12, "Invalid Input|"},
      {"", 12, "Invalid Input|"},
      {"0", 3, "Invalid Group|"},
      {"13 ", 12, "Invalid Group|"},
      {"12 ", 12, ""},
      {" 1 ", 12, ""},
      {"007", 12, ""},
      {"999", 99, "Invalid Group|"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::number_entry_problem(c.text, c.limit, "Invalid Group|"), c.problem)
        << "'" << c.text << "'";
  EXPECT_EQ(common::number_entry_value(" 12"), 12);
  // Digits are read up to the first blank after the number, so "1 2" yields 1.
  EXPECT_EQ(common::number_entry_value("1 2"), 1);  // a blank ends the number
}

}  // namespace
