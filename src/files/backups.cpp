// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the backups.
#include "files/backups.h"

#include <cstdio>

#include "files/data_file_writer.h"

namespace files {

namespace {

// The path of one file of a backup: the name without extension followed by the file's extension,
// such as "BACKUP/READ-20260314-143200" and ".IMG".
std::string path_of(std::string_view name, std::string_view extension) {
  return std::string(name) + std::string(extension);
}

// A name is taken when anything at all, a file or a folder, exists under it with any one of the
// backup's extensions, so that no file of a new backup lands on an older one.
bool name_taken(std::string_view name, std::span<const BackupFile> files) {
  for (const BackupFile& f : files)
    if (platform::path_kind(path_of(name, f.extension)) != platform::PathKind::none) return true;
  return false;
}

}  // namespace

std::string backup_stem(std::string_view kind, const platform::LocalTime& at) {
  // The text "-20260314-143200" takes 16 characters and its terminator.
  char moment[32];
  std::snprintf(moment, sizeof moment, "-%04d%02d%02d-%02d%02d%02d", at.year, at.month, at.day,
                at.hour, at.minute, at.second);
  return std::string(kind) + moment;
}

Backup write_backup(std::string_view stem, std::span<const BackupFile> files) {
  const std::string folder(backup_folder);
  // A folder that cannot be made ends the backup before any file is written.
  if (platform::Result<void> made = platform::make_folder(folder); !made) return made.failure();
  const std::string base = folder + "/" + std::string(stem);
  std::string name = base;
  // Numbering starts at 2, so the first backup of a given second keeps the bare stem and later
  // ones become STEM-2, STEM-3 and so on.
  for (int n = 2; name_taken(name, files); ++n) name = base + "-" + std::to_string(n);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const platform::Result<void> written =
        platform::write_path_atomically(path_of(name, files[i].extension), files[i].bytes);
    if (written) continue;
    // A backup is all its files or none: half a pair would pass for a whole one. A file
    // that cannot be taken back is named, so that nobody takes it for a whole backup.
    platform::Failure failure = written.failure();
    // Only the files before index i were written; the one that failed is not removed.
    for (std::size_t j = 0; j < i; ++j) {
      const std::string path = path_of(name, files[j].extension);
      if (!platform::remove_file(path)) failure.reason += "; " + path + " is left without its pair";
    }
    return failure;
  }
  // On success the caller gets the chosen name without any extension.
  return name;
}

Backup keep_reading(const platform::LocalTime& at, std::span<const std::uint8_t> stream,
                    const model::ProgrammingData& decoded) {
  // The received bytes go into the image file as they came, copied into a string so that
  // BackupFile can view them.
  const std::string image(stream.begin(), stream.end());
  const std::string data = data_file_bytes(decoded);
  const BackupFile files[] = {{".IMG", image}, {".DAT", data}};
  return write_backup(backup_stem("READ", at), files);
}

Backup keep_screen_data(const platform::LocalTime& at, const model::ProgrammingData& data) {
  const std::string bytes = data_file_bytes(data);
  const BackupFile files[] = {{".DAT", bytes}};
  return write_backup(backup_stem("SCREEN", at), files);
}

}  // namespace files
