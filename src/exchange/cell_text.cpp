// SPDX-License-Identifier: GPL-3.0-or-later
// Cell text helpers.
#include "exchange/cell_text.h"

namespace exchange {

std::string_view trimmed(std::string_view text) {
  // Only spaces and tabs count as blanks, so line ends stay in the view. All-blank text becomes an
  // empty view.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
  // This is ASCII only: subtracting 32 maps a to A. Bytes outside a-z, including other letters,
  // are compared as they are. Texts of different length return false before any byte is compared.
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

}  // namespace exchange
