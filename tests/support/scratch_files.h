// SPDX-License-Identifier: GPL-3.0-or-later
// A scratch directory (current for the test) with its files named by full path, for tests
// that hand paths to the program as a user would type them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/directory_files.h"
#include "support/scratch_directory.h"

namespace testing_support {

class ScratchFiles {
 public:
  std::string path() const { return scratch_.path().string(); }
  std::string file(const std::string& name) const { return (scratch_.path() / name).string(); }
  void write(const std::string& name, const std::string& bytes) const {
    put_file(file(name), bytes);
  }
  std::string read(const std::string& name) const { return file_bytes(file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
  std::vector<std::string> names() const { return directory_names(); }

 private:
  ScratchDirectory scratch_;
};

}  // namespace testing_support
