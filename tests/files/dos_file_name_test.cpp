// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/dos_file_name.h"

#include <gtest/gtest.h>

namespace {

// Each refused name holds one character from the refused set. The accepted names show that other
// punctuation, lowercase letters and a dot pass.
TEST(DosFileName, RefusesTheCharactersDosRefused) {
  for (const char* name : {"*", "A*B.DAT", "[X]", "B]", "|", "A|B", "A?", "A\x01", "A:B", "A\\B",
                           "A/B", "A<B", "A>B", "A+B", "A,B", "A;B", "A=B", "A\"B"})
    EXPECT_TRUE(files::dos_refuses_name(name)) << name;
  for (const char* name : {"TEST", "TEST.DAT", "A!#$%&'", "^_`{}~", "2026-03", "a.b"})
    EXPECT_FALSE(files::dos_refuses_name(name)) << name;
}

}  // namespace
