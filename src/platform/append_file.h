// SPDX-License-Identifier: GPL-3.0-or-later
// A file that only grows, each addition on the disk before the call returns: a log whose
// finished lines survive a crash or a pulled plug of the program that writes it.
#pragma once

#include <string>
#include <string_view>

#include "platform/failure.h"

namespace platform {

class AppendFile {
 public:
  // Opens `path` for appending, creating it when it is not there.
  static Result<AppendFile> open(const std::string& path);
  AppendFile(AppendFile&& other) noexcept;
  AppendFile& operator=(AppendFile&& other) noexcept;
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;
  ~AppendFile();

  // Whether the file held nothing when it was opened (a new file), or is no regular file.
  bool was_empty() const { return was_empty_; }
  // Adds `bytes` at the end, whatever others appended meanwhile, and waits until they are
  // on the disk.
  Result<void> append(std::string_view bytes);

 private:
  AppendFile(int fd, bool was_empty) : fd_(fd), was_empty_(was_empty) {}
  int fd_ = -1;
  bool was_empty_ = false;
};

}  // namespace platform
