// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/word_wrap.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(WordWrap, BreaksBetweenWordsAndFoldsBlanks) {
  EXPECT_EQ(model::wrapped_words("", 10), Lines{});
  EXPECT_EQ(model::wrapped_words("   ", 10), Lines{});
  // "add yourself" would need 12 columns, so "add" stands alone, while "yourself to" fills exactly
  // 11; the doubled blank between "add" and "yourself" counts as one.
  EXPECT_EQ(model::wrapped_words("add  yourself to dialout", 11),
            (Lines{"add", "yourself to", "dialout"}));
  // A word wider than the width is never split: it takes a line of its own.
  EXPECT_EQ(model::wrapped_words("a verylongword b", 4), (Lines{"a", "verylongword", "b"}));
  EXPECT_EQ(model::wrapped_words("exactly ten", 11), Lines{"exactly ten"});
}

}  // namespace
