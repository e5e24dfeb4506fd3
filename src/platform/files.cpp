// The file helpers over POSIX calls.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <strings.h>

namespace platform {

namespace {

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

FileError error_now() { return file_error_from_errno(errno); }

}  // namespace

FileError file_error_from_errno(int error_number) {
  FileError e;
  e.error_number = error_number;
  switch (error_number) {
    case 0: e.kind = FileError::Kind::none; break;
    case ENOSPC: case EDQUOT: e.kind = FileError::Kind::disk_full; break;
    case EROFS: e.kind = FileError::Kind::write_protected; break;
    case EIO: case ENXIO: case ENODEV: case ENOMEDIUM: e.kind = FileError::Kind::not_ready; break;
    default: e.kind = FileError::Kind::other; break;
  }
  return e;
}

std::string file_error_message(const FileError& error) {
  switch (error.kind) {
    case FileError::Kind::none: return "";
    case FileError::Kind::disk_full: return "Disk is full|";
    case FileError::Kind::write_protected: return "Disk is write-protected|";
    case FileError::Kind::not_ready: return "Disk is not ready|";
    case FileError::Kind::other: break;
  }
  return std::string(std::strerror(error.error_number)) + "|";
}

std::optional<std::string> find_file(std::string_view name) {
  DIR* dir = opendir(".");
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view entry_name = entry->d_name;
    if (entry_name == name) {
      found = std::string(entry_name);
      break;
    }
    // Of several spellings, the first in name order, so that the choice does not depend
    // on the directory's order.
    if (same_name(entry_name, name) && (!found || entry_name < *found))
      found = std::string(entry_name);
  }
  closedir(dir);
  return found;
}

std::optional<std::string> read_file(const std::string& path) {
  FileContents contents = read_file_contents(path);
  if (contents.error) return std::nullopt;
  return std::move(contents.bytes);
}

FileContents read_file_contents(const std::string& path) {
  FileContents contents;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    contents.error = error_now();
    return contents;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    contents.error = error_now();
  } else if (!S_ISREG(st.st_mode)) {
    // A folder, a pipe or a device is no data file (and a pipe could keep us waiting).
    contents.error = file_error_from_errno(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        contents.error = error_now();
        contents.bytes.clear();
        break;
      }
      contents.bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return contents;
}

FileError probe_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return error_now();
  ::close(fd);
  return {};
}

FileError remove_file(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return error_now();
  return {};
}

FileList list_files_with_extension(std::string_view extension, std::size_t limit) {
  FileList list;
  DIR* dir = opendir(".");
  if (dir == nullptr) {
    list.error = error_now();
    return list;
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= extension.size() ||
        !same_name(name.substr(name.size() - extension.size()), extension))
      continue;
    struct stat st {};
    if (::stat(entry->d_name, &st) == 0 && S_ISREG(st.st_mode)) list.names.emplace_back(name);
  }
  closedir(dir);
  std::sort(list.names.begin(), list.names.end(), [](const std::string& a, const std::string& b) {
    const int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
  });
  if (list.names.size() > limit) list.names.resize(limit);
  return list;
}

namespace {

// "dir/" of "dir/NAME.DAT", "" for a bare name.
std::string directory_part(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

AtomicFile::AtomicFile(std::string_view name)
    : target_(find_file(name).value_or(std::string(name))) {}

AtomicFile::AtomicFile(std::string_view path, bool path_given)
    : target_(path), path_given_(path_given) {}

AtomicFile AtomicFile::for_path(std::string_view path) { return AtomicFile(path, true); }

AtomicFile::~AtomicFile() { discard(); }

FileError AtomicFile::open() {
  discard();
  const std::string directory = directory_part(target_);
  const std::string base = target_.substr(directory.size());
  if (base.empty() || (!directory.empty() && !path_given_)) return file_error_from_errno(EINVAL);
  // A new file gets the usual permissions (0666 less the umask), a replaced one its own.
  struct stat old {};
  const bool replacing = ::stat(target_.c_str(), &old) == 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = directory + "." + base + "." + std::to_string(::getpid()) + "-" +
                 std::to_string(attempt) + ".tmp";
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    if (errno != EEXIST) {
      const FileError e = error_now();
      temporary_.clear();
      return e;
    }
  }
  if (fd_ < 0) {
    temporary_.clear();
    return file_error_from_errno(EEXIST);
  }
  if (replacing) ::fchmod(fd_, old.st_mode & 07777);
  return {};
}

FileError AtomicFile::write(std::string_view bytes) {
  if (fd_ < 0) return file_error_from_errno(EBADF);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return error_now();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

FileError AtomicFile::commit() {
  if (fd_ < 0) return file_error_from_errno(EBADF);
  if (::fsync(fd_) != 0) return error_now();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return error_now();
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return error_now();
  temporary_.clear();
  // The rename itself reaches the disk with the directory.
  const std::string directory = directory_part(target_);
  const int dir =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

void AtomicFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

FileError write_file_atomically(std::string_view name, std::string_view bytes) {
  AtomicFile file(name);
  if (FileError e = file.open()) return e;
  if (FileError e = file.write(bytes)) return e;
  return file.commit();
}

}  // namespace platform
