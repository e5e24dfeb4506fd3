// Directory search, whole-file reads and safe replacement of files on Linux.
#include "platform/data_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <strings.h>

namespace platform {

// Each errno falls into one category: 0 is no fault, ENOSPC and EDQUOT both mean a full disk, and
// any code not listed here is DiskFault::other.
DiskFault disk_fault_of(int error_number) {
  switch (error_number) {
    case 0:
      return DiskFault::none;
    case ENOENT:
      return DiskFault::not_found;
    case ENOSPC:
    case EDQUOT:
      return DiskFault::full;
    case EROFS:
      return DiskFault::write_protected;
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return DiskFault::not_ready;
    default:
      return DiskFault::other;
  }
}

// The errno is kept beside its category so that reason() can give the system's own wording.
FileError file_error(int error_number) { return {disk_fault_of(error_number), error_number}; }

std::string FileError::reason() const { return std::strerror(error_number); }

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

std::string join(const std::string& directory, const std::string& name) {
  // For the current directory the bare name is used, without a "./" prefix.
  return directory == "." ? name : directory + "/" + name;
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file counts as one.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ends_with_nocase(std::string_view text, std::string_view end) {
  // The strict comparison means a name that is only the extension does not match.
  return text.size() > end.size() &&
         strncasecmp(text.data() + text.size() - end.size(), end.data(), end.size()) == 0;
}

}  // namespace

// An exact match wins at once; among case-insensitive matches the bytewise smallest is taken, so
// "A.DAT" and "a.dat" both matching gives "A.DAT" whatever order readdir returns them in. An
// unreadable directory or no match gives the name unchanged.
std::string resolve_name_nocase(const std::string& name, const std::string& directory) {
  std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
  if (!dir) return name;
  std::string found;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string candidate = entry->d_name;
    if (candidate == name) return name;
    if (strcasecmp(candidate.c_str(), name.c_str()) == 0 && (found.empty() || candidate < found))
      found = candidate;
  }
  return found.empty() ? name : found;
}

FileList list_files_with_extension(std::string_view extension, std::size_t limit,
                                   const std::string& directory) {
  FileList list;
  std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
  if (!dir) {
    // The errno of the failed opendir becomes the list's error, and names stays empty.
    list.error = file_error(errno);
    return list;
  }
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (ends_with_nocase(name, extension) && is_regular_file(join(directory, name)))
      list.names.push_back(name);
  }
  std::sort(list.names.begin(), list.names.end(), [](const std::string& a, const std::string& b) {
    // Names are ordered ignoring case, with ties broken bytewise so that the order is fully
    // determined.
    const int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
  });
  // The limit is applied after sorting, so the names kept are the first ones alphabetically.
  if (list.names.size() > limit) list.names.resize(limit);
  return list;
}

FileContents read_whole_file(const std::string& path) {
  FileContents contents;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    contents.error = file_error(errno);
    return contents;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried; any other failure stops the loop with the bytes
    // read so far kept beside the error.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      contents.error = file_error(errno);
      break;
    }
    if (n == 0) break;
    contents.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return contents;
}

FileError probe_file(const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO or device from waiting for its other end; the file is only
  // checked for being openable, then closed.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return file_error(errno);
  ::close(fd);
  return {};
}

FileError remove_file(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return file_error(errno);
  return {};
}

FileError ReplacementFile::create(const std::string& path) {
  // Any earlier temporary file is removed first. The new one is made in the same directory as path
  // so that the rename in commit stays within one file system.
  discard();
  path_ = path;
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string temp = join(directory, ".mdx4710-XXXXXX");
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return file_error(errno);
  fd_ = fd;
  temp_path_ = temp;
  // The new file gets the permissions of the one it replaces, or those of a newly created
  // file (mkostemp makes it private).
  struct stat st {};
  mode_t mode;
  if (stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, so it is put back at once; with a mask of 022 the
    // mode is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd_, mode) != 0) {
    const FileError error = file_error(errno);
    // On failure the temporary file is removed, so nothing is left beside the target.
    discard();
    return error;
  }
  return {};
}

FileError ReplacementFile::write(std::string_view bytes) {
  if (fd_ < 0) return file_error(EBADF);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return file_error(errno);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

FileError ReplacementFile::commit() {
  if (fd_ < 0) return file_error(EBADF);
  // The data reaches the disk before the rename, so path never names a file whose contents were
  // not written.
  if (::fsync(fd_) != 0) {
    const FileError error = file_error(errno);
    discard();
    return error;
  }
  const int fd = fd_;
  // fd_ is cleared before close, so the discard calls below do not close it a second time; EINTR
  // from close still counts as closed.
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    const FileError error = file_error(errno);
    discard();
    return error;
  }
  // rename replaces path in one step, so a reader sees either the old file or the new one.
  if (::rename(temp_path_.c_str(), path_.c_str()) != 0) {
    const FileError error = file_error(errno);
    discard();
    return error;
  }
  // Clearing temp_path_ keeps a later discard from unlinking what is now the file at path.
  temp_path_.clear();
  // Make the rename itself durable.
  const std::size_t slash = path_.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path_.substr(0, slash);
  const int dir_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure to open or sync the directory is ignored, since the rename has already taken place.
  if (dir_fd >= 0) {
    ::fsync(dir_fd);
    ::close(dir_fd);
  }
  return {};
}

void ReplacementFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  // Both members are reset, so a second call does nothing.
  fd_ = -1;
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  temp_path_.clear();
}

}  // namespace platform
