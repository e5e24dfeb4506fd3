// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the display mode.
#include "shell/display_setting.h"

#include <cctype>

#include "platform/files.h"

namespace shell {

app::Display parse_display_setting(std::string_view content) {
  std::size_t i = 0;
  while (i < content.size() && (content[i] == ' ' || content[i] == '\t')) ++i;
  if (i < content.size() && (content[i] == '-' || content[i] == '+')) ++i;
  bool digits = false;
  bool nonzero = false;
  for (; i < content.size() && std::isdigit(static_cast<unsigned char>(content[i])); ++i) {
    digits = true;
    nonzero = nonzero || content[i] != '0';
  }
  // Colour needs at least one digit and one of them non-zero: "-1" and "007" give colour; "0",
  // "-0", "" and "abc" give monochrome. Digits stop at the first other character, so a trailing
  // newline does no harm.
  return digits && nonzero ? app::Display::colour : app::Display::monochrome;
}

app::Display read_display_setting() {
  const auto name = platform::find_file(display_file_name);
  // No file found means monochrome, and so does a file that cannot be read.
  if (!name) return app::Display::monochrome;
  const platform::Result<std::string> content = platform::read_file_contents(*name);
  return content ? parse_display_setting(content.value()) : app::Display::monochrome;
}

}  // namespace shell
