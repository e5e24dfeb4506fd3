// SPDX-License-Identifier: GPL-3.0-or-later
// Data file bytes with some of their lines replaced, for files no save would write.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "files/data_file_writer.h"

namespace files_test {

// The file bytes of `d` with lines (numbered from 1) replaced.
inline std::string with_lines(const model::ProgrammingData& d,
                              std::initializer_list<std::pair<int, std::string>> replaced) {
  auto lines = files::data_file_lines(d);
  for (const auto& [line, text] : replaced) lines[static_cast<std::size_t>(line - 1)] = text;
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  return bytes;
}

inline std::string with_line(const model::ProgrammingData& d, int line, const std::string& text) {
  return with_lines(d, {{line, text}});
}

}  // namespace files_test
