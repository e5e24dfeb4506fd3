// SPDX-License-Identifier: GPL-3.0-or-later
// The backup folder: names by kind and moment, a free name when one is taken, and a folder
// that cannot be made.
#include "files/backups.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/directory_files.h"
#include "support/scratch_directory.h"

namespace {

const platform::LocalTime moment{2026, 3, 4, 9, 5, 7};

TEST(Backups, TheStemNamesTheKindAndTheMoment) {
  EXPECT_EQ(files::backup_stem("READ", moment), "READ-20260304-090507");
  EXPECT_EQ(files::backup_stem("SCREEN", {2026, 12, 31, 23, 59, 59}), "SCREEN-20261231-235959");
}

TEST(Backups, ATakenNameGetsANumber) {
  testing_support::ScratchDirectory dir;
  const std::uint8_t stream[] = {0x60, 0x70, 0x80};
  const model::ProgrammingData data;
  EXPECT_EQ(files::keep_reading(moment, stream, data).value(), "BACKUP/READ-20260304-090507");
  // Only the .DAT of the next name is there: the pair takes the name after it.
  testing_support::put_file("BACKUP/READ-20260304-090507-2.DAT", "older");
  EXPECT_EQ(files::keep_reading(moment, stream, data).value(), "BACKUP/READ-20260304-090507-3");
  EXPECT_EQ(testing_support::file_bytes("BACKUP/READ-20260304-090507-3.IMG"), "\x60\x70\x80");
  EXPECT_EQ(testing_support::file_bytes("BACKUP/READ-20260304-090507-2.DAT"), "older");
  EXPECT_EQ(files::keep_screen_data(moment, data).value(), "BACKUP/SCREEN-20260304-090507");
}

// The .DAT of a reading cannot be written (its name leads into a folder that is not there):
// the .IMG written before it goes again, so that no half reading is left.
TEST(Backups, AReadingIsKeptAsAPairOrNotAtAll) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("BACKUP");
  std::filesystem::create_symlink("missing/READ.DAT", "BACKUP/READ-20260304-090507.DAT");
  const std::uint8_t stream[] = {0x60, 0x70, 0x80};
  EXPECT_FALSE(files::keep_reading(moment, stream, {}).ok());
  EXPECT_EQ(testing_support::directory_names_in("BACKUP"),
            std::vector<std::string>{"READ-20260304-090507.DAT"});
}

TEST(Backups, AFolderThatCannotBeMadeIsAnError) {
  testing_support::ScratchDirectory dir;
  testing_support::put_file("BACKUP", "a file");
  const files::Backup b = files::keep_screen_data(moment, {});
  EXPECT_FALSE(b.ok());
}

}  // namespace
