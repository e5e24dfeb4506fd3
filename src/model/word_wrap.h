// SPDX-License-Identifier: GPL-3.0-or-later
// Text broken into lines between words: help texts on the command line and long messages in
// the program's boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace model {

// The words of `text` (runs of blanks separate them) as lines of at most `width` characters,
// words joined by one blank; a word longer than `width` stands alone on its line. No line for
// a text of blanks only.
std::vector<std::string> wrapped_words(std::string_view text, std::size_t width);

}  // namespace model
