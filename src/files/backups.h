// SPDX-License-Identifier: GPL-3.0-or-later
// The backup folder BACKUP/ below the working folder: every image read from a radio with the
// data set it holds, and the data on screen before a load or a read replaces it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/programming_data.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace files {

inline constexpr std::string_view backup_folder = "BACKUP";

// "READ-20260314-143200": what the backup holds and when it was made.
std::string backup_stem(std::string_view kind, const platform::LocalTime& at);

struct BackupFile {
  std::string_view extension;  // ".IMG"
  std::string_view bytes;
};

// The name the backup was written under, "BACKUP/READ-20260314-143200" without extension.
using Backup = platform::Result<std::string>;

// Makes BACKUP/ when needed and writes every file under one free name: BACKUP/STEM, or
// STEM-2, STEM-3 ... when a file of the name with any of the extensions is there already.
// Each file is written atomically; on a failure the files already written are removed again,
// so that a backup is all its files or none.
Backup write_backup(std::string_view stem, std::span<const BackupFile> files);

// A reading: READ-...IMG holds the received bytes from the image header on, as `mdx4710
// decode` takes them, and READ-...DAT the data file of the data set decoded from them.
Backup keep_reading(const platform::LocalTime& at, std::span<const std::uint8_t> stream,
                    const model::ProgrammingData& decoded);

// The data on screen as SCREEN-...DAT.
Backup keep_screen_data(const platform::LocalTime& at, const model::ProgrammingData& data);

}  // namespace files
