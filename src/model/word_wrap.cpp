// SPDX-License-Identifier: GPL-3.0-or-later
// Text broken into lines between words.
#include "model/word_wrap.h"

#include <algorithm>

namespace model {

std::vector<std::string> wrapped_words(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    // find gives npos when no blank follows, and min turns that into the rest of the text, so the
    // last word is taken whole.
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    // The line breaks only when it already holds a word, so with width 10, "abc" then "defghij" (3
    // + 1 + 7 = 11) starts a new line, and an overlong word gets a line of its own instead of
    // leaving an empty one behind.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace model
