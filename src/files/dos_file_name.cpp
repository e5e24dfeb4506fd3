// SPDX-License-Identifier: GPL-3.0-or-later
// The characters a DOS file name could not hold.
#include "files/dos_file_name.h"

namespace files {

bool dos_refuses_name(std::string_view name) {
  constexpr std::string_view refused = "\"*+,/:;<=>?[\\]|";
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || refused.find(c) != std::string_view::npos)
      return true;
  return false;
}

}  // namespace files
