// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/files.h"
#include "support/directory_files.h"
#include "support/scratch_directory.h"

namespace {

using testing_support::put_file;

TEST(FileList, DataFilesOfAnyCaseSortedByName) {
  testing_support::ScratchDirectory dir;
  for (const char* name : {"b.dat", "a.DAT", "C.Dat", "notes.txt", "old.dat.bak", ".dat"})
    put_file(name, "x");
  std::filesystem::create_directory("folder.dat");
  const auto list = platform::list_files_with_extension(".dat", 120);
  EXPECT_FALSE(list.error);
  EXPECT_EQ(list.names, (std::vector<std::string>{"a.DAT", "b.dat", "C.Dat"}));
}

TEST(FileList, NamesThatDifferOnlyInCaseAreListedOnce) {
  testing_support::ScratchDirectory dir;
  for (const char* name : {"test.dat", "TEST.DAT", "Test.Dat", "b.dat", "z.dat", "Z.dat"})
    put_file(name, "x");
  const auto list = platform::list_files_with_extension(".dat", 120);
  EXPECT_EQ(list.names, (std::vector<std::string>{"b.dat", "TEST.DAT", "Z.dat"}));
  for (const std::string& name : list.names) EXPECT_EQ(platform::find_file(name), name);
}

TEST(FileList, StopsAtTheLimit) {
  testing_support::ScratchDirectory dir;
  for (int i = 0; i < 130; ++i) put_file("F" + std::to_string(1000 + i) + ".DAT", "x");
  const auto list = platform::list_files_with_extension(".dat", 120);
  ASSERT_EQ(list.names.size(), 120u);
  EXPECT_EQ(list.names.front(), "F1000.DAT");
  EXPECT_EQ(list.names.back(), "F1119.DAT");
}

TEST(FileList, ReadProbeAndRemoveTellWhy) {
  testing_support::ScratchDirectory dir;
  put_file("A.DAT", std::string("a\0b\r\n", 5));
  EXPECT_EQ(platform::read_file_contents("A.DAT").bytes, std::string("a\0b\r\n", 5));
  EXPECT_EQ(platform::read_file_contents("B.DAT").error.error_number, ENOENT);
  std::filesystem::create_directory("D.DAT");
  EXPECT_EQ(platform::read_file_contents("D.DAT").error.error_number, EISDIR);
  EXPECT_FALSE(platform::probe_file("A.DAT"));
  EXPECT_EQ(platform::probe_file("B.DAT").error_number, ENOENT);
  EXPECT_FALSE(platform::remove_file("A.DAT"));
  EXPECT_FALSE(std::filesystem::exists("A.DAT"));
  EXPECT_EQ(platform::remove_file("A.DAT").error_number, ENOENT);
}

}  // namespace
