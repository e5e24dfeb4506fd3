// Files in the current directory as the program sees them: names found without regard to
// letter case, whole-file reads, writes that never destroy an older file, disk errors named.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A failed file operation, sorted the way the user is told about it.
struct FileError {
  enum class Kind { none, disk_full, write_protected, not_ready, other };
  Kind kind = Kind::none;
  int error_number = 0;  // errno of the failure
  explicit operator bool() const { return kind != Kind::none; }
};

FileError file_error_from_errno(int error_number);
// "Disk is full|", "Disk is write-protected|", "Disk is not ready|", or the system's reason
// followed by "|"; "" for no error.
std::string file_error_message(const FileError& error);

// The name of the file in the current directory that equals `name` without regard to letter
// case, or nullopt. An exact match wins over other spellings.
std::optional<std::string> find_file(std::string_view name);

// The whole content of a file; nullopt when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

// The whole content of a regular file, or why it could not be read.
struct FileContents {
  std::string bytes;
  FileError error;
};
FileContents read_file_contents(const std::string& path);

// Opens the file for reading and closes it again: no error when it opened (ENOENT in
// error_number when there is no such file).
FileError probe_file(const std::string& path);
FileError remove_file(const std::string& path);

// Regular files of the current directory whose names end in `extension` (".dat") in any
// letter case, sorted by name without regard to case; at most `limit` of them.
struct FileList {
  std::vector<std::string> names;
  FileError error;
};
FileList list_files_with_extension(std::string_view extension, std::size_t limit);

// Writes a file in the current directory so that an older file of that name survives any
// failure: the bytes go to a temporary file beside it, which is flushed to disk and then
// renamed over the target. An existing file whose name differs only in letter case is
// replaced under its own name. Not committed means removed.
class AtomicFile {
 public:
  explicit AtomicFile(std::string_view name);
  // A path the user gave on the command line ("../radios/VAN1.DAT"), used as it is, with the
  // temporary file beside it. Names typed in the dialogs never leave the current directory.
  static AtomicFile for_path(std::string_view path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  FileError open();
  FileError write(std::string_view bytes);
  // Flushes, closes and renames; the file is then in place.
  FileError commit();
  // Removes the temporary file; the older file stays as it was.
  void discard();
  // The name the file has (or will have) in the directory.
  const std::string& target() const { return target_; }

 private:
  AtomicFile(std::string_view path, bool path_given);

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool path_given_ = false;
};

// Open, write and commit in one go.
FileError write_file_atomically(std::string_view name, std::string_view bytes);

}  // namespace platform
