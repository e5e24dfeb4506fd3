// Temporary directories for tests.
#include "support/temp_dir.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

// mkdtemp replaces the six X's in the string's own buffer and creates the directory, so afterwards
// pattern holds the real path; on failure the constructor throws, so a TempDir never exists
// without its directory.
TempDir::TempDir(bool enter) {
  std::string pattern = (std::filesystem::temp_directory_path() / "mdx-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (enter) {
    // previous_ is only set when entering, and the destructor uses an empty previous_ to mean
    // there is no directory to go back to.
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
  }
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
  // Owner permissions are added back before removal, so a directory whose permissions a test took
  // away can still be listed and emptied; error codes keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(file(name), std::ios::binary) << bytes;
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool TempDir::exists(const std::string& name) const {
  return std::filesystem::exists(file(name));
}

std::vector<std::string> TempDir::names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives entries in no set order, so the names are sorted to keep comparisons
  // stable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
