// The file helpers in a scratch directory: names found whatever their case, writes that
// keep an older file on failure, and the disk errors named as the user is told them.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/scratch_directory.h"

namespace {

using platform::FileError;

void put(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::vector<std::string> listing() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("."))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileErrors, SortedAsTheUserIsTold) {
  struct Case {
    int error_number;
    FileError::Kind kind;
    std::string message;
  };
  const Case cases[] = {
      {0, FileError::Kind::none, ""},
      {ENOSPC, FileError::Kind::disk_full, "Disk is full|"},
      {EDQUOT, FileError::Kind::disk_full, "Disk is full|"},
      {EROFS, FileError::Kind::write_protected, "Disk is write-protected|"},
      {EIO, FileError::Kind::not_ready, "Disk is not ready|"},
      {ENXIO, FileError::Kind::not_ready, "Disk is not ready|"},
      {EACCES, FileError::Kind::other, "Permission denied|"},
  };
  for (const Case& c : cases) {
    const FileError e = platform::file_error_from_errno(c.error_number);
    EXPECT_EQ(e.kind, c.kind) << c.error_number;
    EXPECT_EQ(platform::file_error_message(e), c.message) << c.error_number;
  }
}

TEST(FindFile, IgnoresLetterCaseAndPrefersTheExactName) {
  testing_support::ScratchDirectory dir;
  EXPECT_EQ(platform::find_file("DISPLAY.CFG"), std::nullopt);
  put("display.Cfg", "x");
  EXPECT_EQ(platform::find_file("DISPLAY.CFG"), "display.Cfg");
  put("DISPLAY.CFG", "y");
  EXPECT_EQ(platform::find_file("DISPLAY.CFG"), "DISPLAY.CFG");
  EXPECT_EQ(platform::find_file("display.cfg"), "DISPLAY.CFG");  // first in name order
  EXPECT_EQ(platform::find_file("DISPLAY"), std::nullopt);
}

TEST(ReadFile, WholeContentOrNothing) {
  testing_support::ScratchDirectory dir;
  put("A", std::string("a\0b\r\n", 5));
  EXPECT_EQ(platform::read_file("A"), std::string("a\0b\r\n", 5));
  EXPECT_EQ(platform::read_file("B"), std::nullopt);
  std::filesystem::create_directory("D");
  EXPECT_EQ(platform::read_file("D"), std::nullopt);
}

TEST(AtomicFile, WritesANewFileAndLeavesNothingElse) {
  testing_support::ScratchDirectory dir;
  EXPECT_FALSE(platform::write_file_atomically("NEW.DAT", "-1 \r\n"));
  EXPECT_EQ(platform::read_file("NEW.DAT"), "-1 \r\n");
  EXPECT_EQ(listing(), std::vector<std::string>{"NEW.DAT"});
}

TEST(AtomicFile, ReplacesAnotherSpellingUnderItsOwnNameAndKeepsItsMode) {
  testing_support::ScratchDirectory dir;
  put("test.dat", "old");
  ::chmod("test.dat", 0640);
  EXPECT_FALSE(platform::write_file_atomically("TEST.DAT", "new"));
  EXPECT_EQ(listing(), std::vector<std::string>{"test.dat"});
  EXPECT_EQ(platform::read_file("test.dat"), "new");
  struct stat st {};
  ASSERT_EQ(::stat("test.dat", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicFile, DiscardKeepsTheOlderFile) {
  testing_support::ScratchDirectory dir;
  put("KEEP.DAT", "old bytes");
  {
    platform::AtomicFile file("KEEP.DAT");
    ASSERT_FALSE(file.open());
    ASSERT_FALSE(file.write("half of the new"));
    // Leaving without commit, as Esc during the writing does.
  }
  EXPECT_EQ(platform::read_file("KEEP.DAT"), "old bytes");
  EXPECT_EQ(listing(), std::vector<std::string>{"KEEP.DAT"});
}

TEST(AtomicFile, AFailedWriteIsReportedAndTheOlderFileStays) {
  testing_support::ScratchDirectory dir;
  put("KEEP.DAT", "old bytes");
  // A file size limit makes the write fail half-way, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileError e = platform::write_file_atomically("KEEP.DAT", std::string(5000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(e.kind, FileError::Kind::other);
  EXPECT_EQ(platform::file_error_message(e), "File too large|");
  EXPECT_EQ(platform::read_file("KEEP.DAT"), "old bytes");
  EXPECT_EQ(listing(), std::vector<std::string>{"KEEP.DAT"});
}

TEST(AtomicFile, NamesOutsideTheCurrentDirectoryAreRefused) {
  testing_support::ScratchDirectory dir;
  EXPECT_TRUE(platform::write_file_atomically("../X.DAT", "x"));
  EXPECT_TRUE(platform::write_file_atomically("", "x"));
  EXPECT_TRUE(listing().empty());
}

}  // namespace
