// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the values of single data file lines.
#include "files/data_file_line.h"

#include <charconv>
#include <cmath>

namespace files {

std::vector<std::string_view> split_lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // A line end at the very end of the bytes moves start to bytes.size(), so the loop stops without
  // adding an empty line.
  while (start < bytes.size()) {
    std::size_t end = start;  // the first CR or LF
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    // No line end before the end: the rest is the last line.
    if (end == bytes.size()) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    // A CR directly followed by LF is one line end, so "a\r\n\r\nb" gives "a", "", "b".
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skip_blanks(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  return i;
}

}  // namespace

std::optional<double> real_from_line(std::string_view line) {
  std::size_t i = skip_blanks(line);
  bool negative = false;
  // The sign is taken here and parsing starts after it, because from_chars does not accept a
  // leading '+'.
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  const std::size_t start = i;
  bool digits = false;
  while (i < line.size() && is_digit(line[i])) digits = true, ++i;
  if (i < line.size() && line[i] == '.') {
    ++i;
    while (i < line.size() && is_digit(line[i])) digits = true, ++i;
  }
  // A line with no digit, such as "", "-" or ".", reads as 0 rather than as a failure.
  if (!digits) return 0.0;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(line.data() + start, line.data() + i, value, std::chars_format::fixed);
  // A number too large for a double gives an empty result, as does a parse that stops short of the
  // scanned text.
  if (error != std::errc() || end != line.data() + i) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int16_t> integer_from_line(std::string_view line) {
  const std::optional<double> value = real_from_line(line);
  if (!value) return std::nullopt;
  // nearbyint follows the current rounding mode, ties to even by default: 2.5 gives 2 and 3.5
  // gives 4.
  const double rounded = std::nearbyint(*value);
  // The range is checked on the double, before the cast, so no out-of-range value is narrowed to
  // 16 bits.
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

std::string text_from_line(std::string_view line) {
  line.remove_prefix(skip_blanks(line));
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    // Without a closing quote, the text runs to the end of the line.
    return std::string(line.substr(0, line.find('"')));
  }
  // An unquoted text stops at the first comma, and a text of blanks only becomes empty.
  line = line.substr(0, line.find(','));
  const std::size_t last = line.find_last_not_of(' ');
  return std::string(line.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

}  // namespace files
