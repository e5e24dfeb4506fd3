// SPDX-License-Identifier: GPL-3.0-or-later
// Small file helpers for tests that work in the current directory (see ScratchDirectory):
// put a file there, read one back, list what is there.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline void put_file(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string file_bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every name in a folder, sorted.
inline std::vector<std::string> directory_names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Every name in the current directory, sorted.
inline std::vector<std::string> directory_names() {
  return directory_names_in(".");
}

}  // namespace testing_support
