// Files in the current directory as the program sees them: names compared without regard to
// letter case, files replaced only by a complete new copy, and errors sorted into the disk
// faults the messages tell apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DiskFault {
  none,
  not_found,        // no such file
  full,             // no space left (or over quota)
  write_protected,  // read-only file system
  not_ready,        // the device failed (I/O error, medium gone)
  other,            // anything else: see the reason
};

struct FileError {
  DiskFault fault = DiskFault::none;
  int error_number = 0;  // errno of the failed call
  explicit operator bool() const { return fault != DiskFault::none; }
  // The system's words for error_number ("Permission denied").
  std::string reason() const;
};

DiskFault disk_fault_of(int error_number);
FileError file_error(int error_number);

// The name of the entry of `directory` that equals `name` ignoring letter case; an exact
// match wins over others. `name` itself when none matches or the directory cannot be read.
std::string resolve_name_nocase(const std::string& name, const std::string& directory = ".");

struct FileList {
  std::vector<std::string> names;  // sorted by name ignoring case, at most the limit asked for
  FileError error;
};
// Regular files of `directory` whose names end in `extension` (".dat") in any letter case.
FileList list_files_with_extension(std::string_view extension, std::size_t limit,
                                   const std::string& directory = ".");

struct FileContents {
  std::string bytes;
  FileError error;
};
FileContents read_whole_file(const std::string& path);

// Opens the file for reading and closes it again: none when it opened.
FileError probe_file(const std::string& path);
FileError remove_file(const std::string& path);

// A new version of a file, written to a temporary file in the same directory and moved over
// the old one only when complete, so that a failure or an abort leaves the old one as it was.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile() { discard(); }

  FileError create(const std::string& path);
  FileError write(std::string_view bytes);
  // Flushes the data to the disk and renames the temporary file over the target.
  FileError commit();
  // Removes the temporary file; the target is not touched.
  void discard();
  bool open() const { return fd_ >= 0; }

 private:
  std::string path_;
  std::string temp_path_;
  int fd_ = -1;
};

}  // namespace platform
