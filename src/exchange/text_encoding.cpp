// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a plan's bytes as UTF-8.
#include "exchange/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace exchange {

namespace {

bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of `s`; 0 when there is none
// (overlong forms, surrogates and values above U+10FFFF are not well formed).
std::size_t utf8_length(std::string_view s) {
  const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!continuation(byte(i))) return 0;
  return length;
}

}  // namespace

std::string utf8_text(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  // Well-formed characters are taken a run at a time; only a byte that is none is converted.
  std::size_t run = 0;
  while (run < bytes.size()) {
    std::size_t end = run;
    while (end < bytes.size()) {
      // ASCII, by far the most, eight bytes at a time while none of them has its top bit set.
      std::uint64_t eight = 0;
      if (bytes.size() - end >= sizeof eight) {
        std::memcpy(&eight, bytes.data() + end, sizeof eight);
        if ((eight & 0x8080808080808080U) == 0) {
          end += sizeof eight;
          continue;
        }
      }
      if (static_cast<unsigned char>(bytes[end]) < 0x80) {
        ++end;
        continue;
      }
      const std::size_t length = utf8_length(bytes.substr(end));
      if (length == 0) break;
      end += length;
    }
    text.append(bytes.substr(run, end - run));
    if (end == bytes.size()) break;
    const auto latin1 = static_cast<unsigned char>(bytes[end]);
    text += static_cast<char>(0xC0 | (latin1 >> 6));
    text += static_cast<char>(0x80 | (latin1 & 0x3F));
    run = end + 1;
  }
  return text;
}

}  // namespace exchange
