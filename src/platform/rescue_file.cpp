// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue written from the signal handler with async-signal-safe calls only, the data it
// needs prepared beforehand, and the look for a rescue file when the program starts.
#include "platform/rescue_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/ending_signals.h"

namespace platform {

namespace {

constexpr std::size_t path_capacity = PATH_MAX;

// Appends `text` to the path `out` holding `used` characters; false when it does not fit.
bool append(char* out, std::size_t& used, const char* text) {
  const std::size_t n = std::strlen(text);
  if (used + n + 1 > path_capacity) return false;
  std::memcpy(out + used, text, n);
  used += n;
  out[used] = '\0';
  return true;
}

bool append_number(char* out, std::size_t& used, unsigned long value) {
  char digits[24];
  std::size_t i = sizeof digits - 1;
  digits[i] = '\0';
  do {
    digits[--i] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return append(out, used, digits + i);
}

// FOLDER/NAME.
bool path_in(char* out, const char* folder, const char* name) {
  std::size_t used = 0;
  out[0] = '\0';
  return append(out, used, folder) && append(out, used, "/") && append(out, used, name);
}

// rescue_name without allocating.
void name_of(int index, char (&out)[16]) {
  std::memcpy(out, "RESCUE", 6);
  std::size_t used = 6;
  if (index > 0) out[used++] = static_cast<char>('0' + index);
  std::memcpy(out + used, ".DAT", 5);
}

bool earlier(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool write_all(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

// The new name reaches the disk with the folder.
void sync_folder(const char* folder) {
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

enum class NameState { free, replaceable, taken };

// A regular file older than the run may be replaced; a newer one, a folder or a link stays.
NameState state_of(const char* path, const timespec& start) {
  struct stat st {};
  if (::lstat(path, &st) != 0) return errno == ENOENT ? NameState::free : NameState::taken;
  if (!S_ISREG(st.st_mode)) return NameState::taken;
  return earlier(st.st_mtim, start) ? NameState::replaceable : NameState::taken;
}

// "RESCUE.DAT.from" beside a rescue that went to the second folder: the folder it came from,
// one line, so that the next start there tells of it.
constexpr const char* origin_suffix = ".from";

// Writes FOLDER/RESCUEn.DAT.from naming `origin`; nothing is left of one not written whole.
// Async-signal-safe.
void write_origin(const char* folder, int index, const char* origin) {
  char name[16];
  name_of(index, name);
  char path[path_capacity];
  std::size_t used = 0;
  path[0] = '\0';
  if (!append(path, used, folder) || !append(path, used, "/") || !append(path, used, name) ||
      !append(path, used, origin_suffix))
    return;
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return;
  const bool written =
      write_all(fd, origin, std::strlen(origin)) && write_all(fd, "\n", 1) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written) ::unlink(path);
  sync_folder(folder);
}

// What the signal handler reaches: fixed when the RescueFile is made, the bytes changed with
// the signals blocked.
struct RescueData {
  char folders[2][path_capacity]{};
  int folder_count = 0;
  timespec start{};
  const char* bytes = nullptr;
  std::size_t length = 0;
  bool armed = false;
};
RescueData rescue_data;
bool rescue_in_use = false;

void rescue_step(int sig) {
  if (sig != SIGHUP && sig != SIGTERM && sig != SIGQUIT) return;
  if (!rescue_data.armed) return;
  for (int i = 0; i < rescue_data.folder_count; ++i) {
    const int index = write_rescue(rescue_data.folders[i], rescue_data.bytes, rescue_data.length,
                                   rescue_data.start);
    if (index < 0) continue;
    // Away from the working folder (the first): the rescue says where it came from.
    if (i > 0) write_origin(rescue_data.folders[i], index, rescue_data.folders[0]);
    return;
  }
}

timespec now_on_file_clock() {
  timespec now{};
#ifdef CLOCK_REALTIME_COARSE
  // The clock that stamps files: a file written after this moment is never stamped before it.
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
  clock_gettime(CLOCK_REALTIME, &now);
#endif
  return now;
}

std::vector<std::string> working_folder_and_home() {
  std::vector<std::string> folders;
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  if (!error) folders.push_back(here.string());
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/' && (folders.empty() || folders[0] != home))
    folders.emplace_back(home);
  return folders;
}

bool is_rescue_name(const char* name) {
  for (int i = 0; i < rescue_name_count; ++i) {
    char rescue[16];
    name_of(i, rescue);
    if (strcasecmp(name, rescue) == 0) return true;
  }
  return false;
}

bool is_data_file_name(const char* name) {
  const std::size_t n = std::strlen(name);
  return n > 4 && strcasecmp(name + n - 4, ".DAT") == 0;
}

std::string entry_path(const std::string& folder, const std::string& name) {
  return folder == "." ? name : folder + "/" + name;
}

// The data files of a folder: its rescues (names in any letter case) with the moment each
// was written, and the moment the newest other data file was written.
struct DataFiles {
  std::vector<std::pair<std::string, timespec>> rescues;
  timespec newest_other{};
};

DataFiles data_files_of(const std::string& folder) {
  DataFiles found;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return found;
  while (const dirent* entry = readdir(dir)) {
    if (!is_data_file_name(entry->d_name)) continue;
    struct stat st {};
    if (::stat(entry_path(folder, entry->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      continue;
    if (is_rescue_name(entry->d_name))
      found.rescues.emplace_back(entry->d_name, st.st_mtim);
    else if (earlier(found.newest_other, st.st_mtim))
      found.newest_other = st.st_mtim;
  }
  closedir(dir);
  return found;
}

// Whether the rescue at `path` came from `origin`: its origin file names it and was written
// with it or after it (a rescue or a save of the name since would be newer).
bool came_from(const std::string& path, const timespec& written, const std::string& origin) {
  const std::string origin_path = path + origin_suffix;
  struct stat st {};
  if (::stat(origin_path.c_str(), &st) != 0 || earlier(st.st_mtim, written)) return false;
  std::ifstream in(origin_path, std::ios::binary);
  std::string line;
  return std::getline(in, line) && line == origin && in.peek() == std::char_traits<char>::eof();
}

}  // namespace

std::string rescue_name(int index) {
  char name[16];
  name_of(index, name);
  return name;
}

int write_rescue(const char* folder, const char* bytes, std::size_t length, const timespec& start) {
  // A temporary name of this run that a later save of RESCUE.DAT clears away if it is left.
  char temporary[path_capacity];
  {
    std::size_t used = 0;
    temporary[0] = '\0';
    if (!append(temporary, used, folder) || !append(temporary, used, "/.RESCUE.DAT.") ||
        !append_number(temporary, used, static_cast<unsigned long>(::getpid())) ||
        !append(temporary, used, "-0.tmp"))
      return -1;
  }
  ::unlink(temporary);
  const int fd = ::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  const bool written = write_all(fd, bytes, length) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written) {
    ::unlink(temporary);
    return -1;
  }
  // The name is chosen only now that the bytes are on disk, so that two runs ended together
  // look at the names within moments of each other; a free name is taken with link, which
  // fails rather than replace the file another run put there in between.
  for (int index = 0; index < rescue_name_count; ++index) {
    char name[16];
    name_of(index, name);
    char target[path_capacity];
    if (!path_in(target, folder, name)) break;
    const NameState state = state_of(target, start);
    if (state == NameState::taken) continue;
    if (state == NameState::free) {
      if (::link(temporary, target) == 0) {
        ::unlink(temporary);
        sync_folder(folder);
        return index;
      }
      if (errno == EEXIST) continue;
      // A file system without hard links (FAT): renamed instead.
    }
    if (::rename(temporary, target) == 0) {
      sync_folder(folder);
      return index;
    }
    break;
  }
  ::unlink(temporary);
  return -1;
}

RescueFile::RescueFile() : RescueFile(working_folder_and_home(), now_on_file_clock()) {}

RescueFile::RescueFile(const std::vector<std::string>& folders, const timespec& start) {
  if (rescue_in_use) throw std::logic_error("only one rescue file at a time");
  rescue_in_use = true;
  {
    const SignalsBlocked blocked;
    rescue_data = {};
    for (const std::string& folder : folders) {
      // Room for the temporary name in it too.
      if (rescue_data.folder_count == 2 || folder.size() + 48 >= path_capacity) continue;
      std::memcpy(rescue_data.folders[rescue_data.folder_count++], folder.c_str(),
                  folder.size() + 1);
    }
    rescue_data.start = start;
  }
  add_first_step(rescue_step);
}

RescueFile::~RescueFile() {
  remove_last_step(rescue_step);
  forget();
  rescue_in_use = false;
}

void RescueFile::keep(std::string bytes) {
  const SignalsBlocked blocked;
  bytes_ = std::move(bytes);
  rescue_data.bytes = bytes_.data();
  rescue_data.length = bytes_.size();
  rescue_data.armed = true;
}

void RescueFile::forget() {
  const SignalsBlocked blocked;
  rescue_data.armed = false;
  rescue_data.bytes = nullptr;
  rescue_data.length = 0;
  bytes_.clear();
}

std::optional<RescueNote> RescueFile::write_now() {
  // Which file each rescue name holds, to find the one the step writes.
  const auto names_now = [](const char* folder) {
    std::array<ino_t, rescue_name_count> files{};
    for (int i = 0; i < rescue_name_count; ++i) {
      struct stat st {};
      if (::lstat((std::string(folder) + "/" + rescue_name(i)).c_str(), &st) == 0)
        files[static_cast<std::size_t>(i)] = st.st_ino;
    }
    return files;
  };
  const SignalsBlocked blocked;
  if (!rescue_data.armed) return std::nullopt;
  std::vector<std::array<ino_t, rescue_name_count>> before;
  for (int f = 0; f < rescue_data.folder_count; ++f)
    before.push_back(names_now(rescue_data.folders[f]));
  rescue_step(SIGHUP);
  forget();
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  for (int f = 0; f < rescue_data.folder_count; ++f) {
    const std::string folder = rescue_data.folders[f];
    const auto after = names_now(folder.c_str());
    for (int i = 0; i < rescue_name_count; ++i) {
      const std::size_t n = static_cast<std::size_t>(i);
      if (after[n] == 0 || after[n] == before[static_cast<std::size_t>(f)][n]) continue;
      const bool working = !error && folder == here.string();
      struct stat st {};
      ::stat((folder + "/" + rescue_name(i)).c_str(), &st);
      return RescueNote{working ? rescue_name(i) : folder + "/" + rescue_name(i), working,
                        st.st_mtim.tv_sec};
    }
  }
  return std::nullopt;
}

std::optional<RescueNote> unsaved_rescue(const std::string& folder) {
  const DataFiles files = data_files_of(folder);
  const std::pair<std::string, timespec>* newest = nullptr;
  for (const auto& rescue : files.rescues)
    if (newest == nullptr || earlier(newest->second, rescue.second)) newest = &rescue;
  if (newest == nullptr || !earlier(files.newest_other, newest->second)) return std::nullopt;
  return RescueNote{entry_path(folder, newest->first), folder == ".", newest->second.tv_sec};
}

std::optional<RescueNote> rescue_to_report() {
  if (std::optional<RescueNote> here = unsaved_rescue(".")) return here;
  const char* home = std::getenv("HOME");
  std::error_code error;
  const std::string working_folder = std::filesystem::current_path(error).string();
  if (error || home == nullptr || home[0] != '/' || working_folder == home) return std::nullopt;
  // The newest rescue in $HOME that came from here, while nothing was saved here since.
  std::optional<RescueNote> newest;
  timespec newest_at{};
  for (const auto& [name, written] : data_files_of(home).rescues) {
    const std::string path = entry_path(home, name);
    if ((newest && !earlier(newest_at, written)) || !came_from(path, written, working_folder))
      continue;
    newest = RescueNote{path, false, written.tv_sec};
    newest_at = written;
  }
  if (!newest || !earlier(data_files_of(".").newest_other, newest_at)) return std::nullopt;
  return newest;
}

void forget_rescue_origin(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (!is_rescue_name(path.c_str() + (slash == std::string::npos ? 0 : slash + 1))) return;
  ::unlink((path + origin_suffix).c_str());
}

}  // namespace platform
