// SPDX-License-Identifier: GPL-3.0-or-later
// Names to tags.
#include "exchange/channel_tag.h"

namespace exchange {

namespace {

bool digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string tag_characters(std::string_view name) {
  std::string kept;
  for (char c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Lower-case letters are raised first so that they pass the A-Z test. Blanks, punctuation
    // other than "*" and "#", and every other byte are dropped.
    if (digit(c) || (c >= 'A' && c <= 'Z') || c == '*' || c == '#') kept += c;
  }
  return kept;
}

std::string tag_of_name(std::string_view name) {
  const std::string kept = tag_characters(name);
  if (kept.size() <= tag_length) return kept;
  std::size_t digits = 0;
  while (digits < 2 && digit(kept[kept.size() - 1 - digits])) ++digits;
  return kept.substr(0, tag_length - digits) + kept.substr(kept.size() - digits);
}

}  // namespace exchange
