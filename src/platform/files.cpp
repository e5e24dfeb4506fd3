// SPDX-License-Identifier: GPL-3.0-or-later
// The file helpers over POSIX calls.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

namespace platform {

namespace {

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

Failure error_now() {
  return file_failure(errno);
}

Failure failure_of_kind(FailureKind kind, int error_number) {
  return {kind, std::strerror(error_number)};
}

// A file size limit (ulimit -f) would end the program with SIGXFSZ in the middle of a save,
// and the data set on screen with it; while the signal is ignored, the write fails with
// EFBIG and is reported like any other disk error.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &old_);
  }
  ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &old_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction old_ {};
};

Result<void> write_all(int fd, std::string_view bytes) {
  const FileSizeSignalIgnored no_file_size_signal;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return error_now();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

Failure file_failure(int error_number) {
  FailureKind kind = FailureKind::failed;
  // clang-format off
  switch (error_number) {
    case ENOENT: kind = FailureKind::not_found; break;
    case ENOSPC: case EDQUOT: kind = FailureKind::disk_full; break;
    case EROFS: kind = FailureKind::write_protected; break;
    case EIO: case ENXIO: case ENODEV: case ENOMEDIUM: kind = FailureKind::not_ready; break;
    default: break;
  }
  // clang-format on
  return {kind, std::strerror(error_number)};
}

std::optional<std::string> find_file(std::string_view name) {
  DIR* dir = opendir(".");
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view entry_name = entry->d_name;
    // Of several spellings, the first in character-code order, so that the choice depends
    // neither on the directory's order nor on the spelling asked for.
    if (same_name(entry_name, name) && (!found || entry_name < *found))
      found = std::string(entry_name);
  }
  closedir(dir);
  return found;
}

Result<std::string> read_file_contents(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return error_now();
  std::string bytes;
  std::optional<Failure> failure;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    failure = error_now();
  } else if (!S_ISREG(st.st_mode)) {
    // A folder, a pipe or a device is no data file (and a pipe could keep us waiting).
    failure = file_failure(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        failure = error_now();
        break;
      }
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (failure) return *std::move(failure);
  return bytes;
}

Result<void> probe_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return error_now();
  ::close(fd);
  return {};
}

Result<void> remove_file(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return error_now();
  return {};
}

Result<std::vector<std::string>> list_files_with_extension(std::string_view extension,
                                                           std::size_t limit) {
  std::vector<std::string> names;
  DIR* dir = opendir(".");
  if (dir == nullptr) return error_now();
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= extension.size() ||
        !same_name(name.substr(name.size() - extension.size()), extension))
      continue;
    struct stat st {};
    if (::stat(entry->d_name, &st) == 0 && S_ISREG(st.st_mode)) names.emplace_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
  });
  // One name, one file: the first spelling of each name stays, as find_file finds it.
  names.erase(std::unique(names.begin(), names.end(), same_name), names.end());
  if (names.size() > limit) names.resize(limit);
  return names;
}

PathKind path_kind(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return PathKind::none;
  if (S_ISREG(st.st_mode)) return PathKind::regular;
  if (S_ISDIR(st.st_mode)) return PathKind::directory;
  return PathKind::other;
}

namespace {

// "dir/" of "dir/NAME.DAT", "" for a bare name.
std::string directory_part(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path with its symbolic links followed, a relative link from the link's own folder. A
// link to nothing gives the path it points to, where the new file is then made, as writing
// through the link would make it.
Result<void> follow_links(const std::string& path, std::string& followed) {
  followed = path;
  for (int links = 0; links < 40; ++links) {
    struct stat st {};
    if (::lstat(followed.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    std::string text(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t n = ::readlink(followed.c_str(), text.data(), text.size());
    if (n < 0) return error_now();
    text.resize(static_cast<std::size_t>(n));
    followed = text.front() == '/' ? text : directory_part(followed) + text;
  }
  return file_failure(ELOOP);
}

bool in_my_groups(gid_t gid) {
  if (gid == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int n = ::getgroups(count, groups.data());
  return std::find(groups.begin(), groups.begin() + std::max(n, 0), gid) != groups.end();
}

// Whether the mode bits give this user write permission. Root may write anything, so for
// root a file is read-only when nobody has a write bit, as a DOS read-only file.
bool mode_lets_me_write(const struct stat& st) {
  const uid_t me = ::geteuid();
  if (me == 0) return (st.st_mode & 0222) != 0;
  if (st.st_uid == me) return (st.st_mode & S_IWUSR) != 0;
  if (in_my_groups(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

// Whether `name` is a temporary file of a save of `base`: ".BASE.<pid>-<n>.tmp", BASE in
// any letter case.
bool temporary_of(std::string_view name, std::string_view base) {
  constexpr std::string_view suffix = ".tmp";
  if (name.size() <= base.size() + 2 + suffix.size() || name.front() != '.' ||
      !same_name(name.substr(1, base.size()), base) || name[base.size() + 1] != '.' ||
      name.substr(name.size() - suffix.size()) != suffix)
    return false;
  const std::string_view middle =
      name.substr(base.size() + 2, name.size() - base.size() - 2 - suffix.size());
  const std::size_t dash = middle.find('-');
  auto digits = [](std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && digits(middle.substr(0, dash)) &&
         digits(middle.substr(dash + 1));
}

// Removes a temporary file when nobody holds it locked: a save that is writing holds the lock
// on its temporary file until it is renamed into place, so an unlocked one was left by a save
// that was killed. The lock is held while the name goes, and the name must still be the file
// that was locked; a save that locks its new file after us finds it gone (new_file_locked).
void remove_if_stale(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat locked {};
  struct stat named {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 &&
      ::lstat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
      locked.st_ino == named.st_ino)
    ::unlink(path.c_str());
  ::close(fd);
}

// Removes the temporary files that a killed save of `base` left in `directory`.
void remove_stale_temporaries(const std::string& directory, std::string_view base) {
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir))
    if (temporary_of(entry->d_name, base)) remove_if_stale(directory + entry->d_name);
  closedir(dir);
}

// Locks a temporary file just made, for as long as it is being written. Another save may
// have found it unlocked in the moment between its making and the lock, and removed it as
// stale: then it has no name any more, and the caller makes another. A file system without
// locks still takes the save.
bool new_file_locked(int fd) {
  while (::flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return true;
  struct stat st {};
  return ::fstat(fd, &st) != 0 || st.st_nlink > 0;
}

// The replaced file's owner, group and mode for the new copy. Only root may give a file
// away; a user may still set one of their groups.
void keep_owner_and_mode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno == EPERM)
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  ::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

AtomicFile::AtomicFile(std::string_view name)
    : target_(find_file(name).value_or(std::string(name))) {}

AtomicFile::AtomicFile(std::string_view path, bool path_given)
    : target_(path), path_given_(path_given) {}

AtomicFile AtomicFile::for_path(std::string_view path) {
  return AtomicFile(path, true);
}

AtomicFile::~AtomicFile() {
  discard();
}

Result<void> AtomicFile::open() {
  discard();
  {
    const std::string directory = directory_part(target_);
    if (target_.size() == directory.size() || (!directory.empty() && !path_given_))
      return file_failure(EINVAL);
  }
  if (Result<void> followed = follow_links(target_, destination_); !followed) return followed;
  const std::string directory = directory_part(destination_);
  const std::string base = destination_.substr(directory.size());
  if (base.empty()) return file_failure(EISDIR);
  // A new file gets the usual permissions (0666 less the umask), a replaced one its own.
  struct stat old {};
  const bool replacing = ::stat(destination_.c_str(), &old) == 0;
  if (replacing && S_ISREG(old.st_mode) && !mode_lets_me_write(old))
    return failure_of_kind(FailureKind::read_only, EACCES);
  remove_stale_temporaries(directory, base);
  // Saved through a link, the name's own temporaries beside the link go too.
  if (destination_ != target_) {
    const std::string link_directory = directory_part(target_);
    remove_stale_temporaries(link_directory, target_.substr(link_directory.size()));
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = directory + "." + base + "." + std::to_string(::getpid()) + "-" +
                 std::to_string(attempt) + ".tmp";
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0 && new_file_locked(fd_)) break;
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
      continue;
    }
    if (errno != EEXIST) {
      const int error_number = errno;
      temporary_.clear();
      if (error_number == EACCES || error_number == EPERM)
        return failure_of_kind(FailureKind::folder_closed, error_number);
      return file_failure(error_number);
    }
  }
  if (fd_ < 0) {
    temporary_.clear();
    return file_failure(EEXIST);
  }
  if (replacing) keep_owner_and_mode(fd_, old);
  return {};
}

Result<void> AtomicFile::write(std::string_view bytes) {
  if (fd_ < 0) return file_failure(EBADF);
  return write_all(fd_, bytes);
}

Result<void> AtomicFile::commit() {
  if (fd_ < 0) return file_failure(EBADF);
  if (::fsync(fd_) != 0) return error_now();
  // Renamed while still locked, so that no other save takes it for a leftover; the bytes are
  // on the disk already, and closing gives up the lock.
  if (::rename(temporary_.c_str(), destination_.c_str()) != 0) return error_now();
  temporary_.clear();
  ::close(fd_);
  fd_ = -1;
  // The rename itself reaches the disk with the directory.
  const std::string directory = directory_part(destination_);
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

namespace {

Result<void> write_atomically(AtomicFile& file, std::string_view bytes) {
  if (Result<void> opened = file.open(); !opened) return opened;
  if (Result<void> written = file.write(bytes); !written) return written;
  return file.commit();
}

// A device or a FIFO takes the bytes as they come; it is never replaced by a file.
Result<void> write_stream(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return error_now();
  Result<void> written = write_all(fd, bytes);
  if (::close(fd) != 0 && written) written = error_now();
  return written;
}

}  // namespace

Result<void> write_file_atomically(std::string_view name, std::string_view bytes) {
  AtomicFile file(name);
  return write_atomically(file, bytes);
}

Result<void> write_path_atomically(std::string_view path, std::string_view bytes) {
  AtomicFile file = AtomicFile::for_path(path);
  return write_atomically(file, bytes);
}

Result<void> make_folder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return {};
  const int error_number = errno;
  if (error_number == EEXIST && path_kind(path) == PathKind::directory) return {};
  return file_failure(error_number == EEXIST ? ENOTDIR : error_number);
}

Result<void> write_output_file(const std::string& path, std::string_view bytes) {
  const bool bare_name = path.find('/') == std::string::npos;
  const std::string found = bare_name ? find_file(path).value_or(path) : path;
  if (path_kind(found) == PathKind::other) return write_stream(found, bytes);
  AtomicFile file = bare_name ? AtomicFile(path) : AtomicFile::for_path(path);
  return write_atomically(file, bytes);
}

}  // namespace platform
