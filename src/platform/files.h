// SPDX-License-Identifier: GPL-3.0-or-later
// Files in the current directory as the program sees them: names found without regard to
// letter case, whole-file reads, writes that never destroy an older file, disk errors named.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace platform {

// A failed file operation, sorted the way the user is told about it: the system's reason for
// this errno, with the kind of the DOS disk messages (disk_full, write_protected, not_ready)
// or not_found where it is one of those, else failed.
Failure file_failure(int error_number);

// The file of the current directory that `name` stands for, or nullopt. Names that differ
// only in letter case are one name, as on the DOS file system the data files come from: of
// several such files the program sees one, the one whose name comes first in character-code
// order - the all-capitals spelling when there is one ("TEST.DAT" before "Test.dat" before
// "test.dat") - whatever spelling is asked for.
std::optional<std::string> find_file(std::string_view name);

// The whole content of a regular file, or why it could not be read.
Result<std::string> read_file_contents(const std::string& path);

// Opens the file for reading and closes it again: done when it opened (not_found when there
// is no such file).
Result<void> probe_file(const std::string& path);
Result<void> remove_file(const std::string& path);

// Regular files of the current directory whose names end in `extension` (".dat") in any
// letter case, sorted by name without regard to case; at most `limit` of them. Of names
// that differ only in case, the one find_file finds is listed.
Result<std::vector<std::string>> list_files_with_extension(std::string_view extension,
                                                           std::size_t limit);

// What a path names, following symbolic links.
enum class PathKind { none, regular, directory, other };
PathKind path_kind(const std::string& path);

// Writes a file in the current directory so that an older file of that name survives any
// failure: the bytes go to a temporary file beside it, which is flushed to disk and then
// renamed over the target. Not committed means removed.
// - An existing file whose name differs only in letter case is replaced under its own name.
// - A symbolic link stays a link: the file it points to is replaced, in that file's folder.
// - A replaced file keeps its mode, and its owner and group where the user may set them.
// - A file without write permission for the user is not replaced (read_only); for root,
//   who may write anything, that is a file without any write permission (chmod 444).
// - Temporary files left by a save that was killed (".NAME.*.tmp") are removed on open.
class AtomicFile {
 public:
  explicit AtomicFile(std::string_view name);
  // A path the user gave on the command line ("../radios/VAN1.DAT"), used as it is, with the
  // temporary file beside it. Names typed in the dialogs never leave the current directory.
  static AtomicFile for_path(std::string_view path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  Result<void> open();
  Result<void> write(std::string_view bytes);
  // Flushes, closes and renames; the file is then in place.
  Result<void> commit();
  // Removes the temporary file; the older file stays as it was.
  void discard();
  // The name the file has (or will have) in the directory.
  const std::string& target() const { return target_; }

 private:
  AtomicFile(std::string_view path, bool path_given);

  std::string target_;
  std::string destination_;  // the target with its symbolic links followed
  std::string temporary_;
  int fd_ = -1;
  bool path_given_ = false;
};

// Open, write and commit in one go.
Result<void> write_file_atomically(std::string_view name, std::string_view bytes);

// The same for a path used as given ("BACKUP/READ-20260314-143200.IMG").
Result<void> write_path_atomically(std::string_view path, std::string_view bytes);

// Makes a folder (for everyone the umask allows); no error when it is there already. A file
// of that name fails with ENOTDIR's reason.
Result<void> make_folder(const std::string& path);

// Writes an output named on the command line. A bare name is a file of the current directory
// found whatever its letter case; a path is used as given. A regular file (or none) is
// written through AtomicFile; a character device, a FIFO or anything else that is not a
// regular file or a folder is opened and written as a stream, never replaced.
Result<void> write_output_file(const std::string& path, std::string_view bytes);

}  // namespace platform
