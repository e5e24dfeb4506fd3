// A fresh directory for one test, removed with everything in it afterwards; optionally the
// current directory while the test runs (the file commands work there).
#pragma once

#include <string>
#include <vector>

namespace testing_support {

class TempDir {
 public:
  explicit TempDir(bool enter = false);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Every name in the directory, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace testing_support
