// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "support/directory_files.h"
#include "support/failure_kind.h"
#include "support/scratch_directory.h"

namespace {

using platform::FailureKind;
using testing_support::failure_kind;
using testing_support::put_file;

TEST(FileList, DataFilesOfAnyCaseSortedByName) {
  testing_support::ScratchDirectory dir;
  for (const char* name : {"b.dat", "a.DAT", "C.Dat", "notes.txt", "old.dat.bak", ".dat"})
    put_file(name, "x");
  // A directory named folder.dat, the bare name .dat and old.dat.bak are all left out of the list.
  std::filesystem::create_directory("folder.dat");
  const auto list = platform::list_files_with_extension(".dat", 120);
  ASSERT_TRUE(list.ok());
  EXPECT_EQ(list.value(), (std::vector<std::string>{"a.DAT", "b.dat", "C.Dat"}));
}

TEST(FileList, NamesThatDifferOnlyInCaseAreListedOnce) {
  testing_support::ScratchDirectory dir;
  for (const char* name : {"test.dat", "TEST.DAT", "Test.Dat", "b.dat", "z.dat", "Z.dat"})
    put_file(name, "x");
  const std::vector<std::string> list = platform::list_files_with_extension(".dat", 120).value();
  // Of names that differ only in case one is listed: TEST.DAT stands for the three test names and
  // Z.dat for the two z names, and the order ignores case.
  EXPECT_EQ(list, (std::vector<std::string>{"b.dat", "TEST.DAT", "Z.dat"}));
  // find_file answers each listed name with that same spelling, so the list and later lookups
  // agree on which file a name means.
  for (const std::string& name : list) EXPECT_EQ(platform::find_file(name), name);
}

TEST(FileList, StopsAtTheLimit) {
  testing_support::ScratchDirectory dir;
  for (int i = 0; i < 130; ++i) put_file("F" + std::to_string(1000 + i) + ".DAT", "x");
  const std::vector<std::string> list = platform::list_files_with_extension(".dat", 120).value();
  // Of 130 names the first 120 in sorted order are kept, F1000 through F1119.
  ASSERT_EQ(list.size(), 120u);
  EXPECT_EQ(list.front(), "F1000.DAT");
  EXPECT_EQ(list.back(), "F1119.DAT");
}

TEST(FileList, ReadProbeAndRemoveTellWhy) {
  testing_support::ScratchDirectory dir;
  put_file("A.DAT", std::string("a\0b\r\n", 5));
  EXPECT_EQ(platform::read_file_contents("A.DAT").value(), std::string("a\0b\r\n", 5));
  EXPECT_EQ(failure_kind(platform::read_file_contents("B.DAT")), FailureKind::not_found);
  std::filesystem::create_directory("D.DAT");
  const platform::Result<std::string> folder = platform::read_file_contents("D.DAT");
  ASSERT_FALSE(folder.ok());
  // Reading a directory fails with the system's text for EISDIR as its reason.
  EXPECT_EQ(folder.failure().reason, std::strerror(EISDIR));
  EXPECT_TRUE(platform::probe_file("A.DAT").ok());
  EXPECT_EQ(failure_kind(platform::probe_file("B.DAT")), FailureKind::not_found);
  EXPECT_TRUE(platform::remove_file("A.DAT").ok());
  EXPECT_FALSE(std::filesystem::exists("A.DAT"));
  // Removing a file that is already gone reports not_found.
  EXPECT_EQ(failure_kind(platform::remove_file("A.DAT")), FailureKind::not_found);
}

}  // namespace
