// SPDX-License-Identifier: GPL-3.0-or-later
// O_APPEND writes followed by fsync.
#include "platform/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files.h"

namespace platform {

Result<AppendFile> AppendFile::open(const std::string& path) {
  // O_APPEND places every write at the current end, even when another process appended since the
  // open; the 0666 mode is reduced by the umask.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return file_failure(errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    // errno is saved first because close may overwrite it.
    const int error_number = errno;
    ::close(fd);
    return file_failure(error_number);
  }
  // A FIFO or a device starts afresh for its reader.
  return AppendFile(fd, !S_ISREG(status.st_mode) || status.st_size == 0);
}

AppendFile::AppendFile(AppendFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), was_empty_(other.was_empty_) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    was_empty_ = other.was_empty_;
  }
  return *this;
}

AppendFile::~AppendFile() {
  if (fd_ >= 0) ::close(fd_);
}

Result<void> AppendFile::append(std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the loop sends the rest, and a write cut off by a
    // signal is retried.
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return file_failure(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  // EINVAL means the descriptor cannot be synced, as with a FIFO or some devices, and is taken as
  // success.
  if (::fsync(fd_) != 0 && errno != EINVAL) return file_failure(errno);
  return {};
}

}  // namespace platform
