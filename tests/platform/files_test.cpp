// SPDX-License-Identifier: GPL-3.0-or-later
// The file helpers in a scratch directory: names found whatever their case, writes that
// keep an older file on failure, and the disk errors named as the user is told them.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/failure_kind.h"
#include "support/ordinary_user.h"
#include "support/scratch_directory.h"

namespace {

using platform::FailureKind;
using testing_support::failure_kind;

void put(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The content of a file the test expects to be there (a missing one throws).
std::string read(const std::string& path) {
  return platform::read_file_contents(path).value();
}

std::vector<std::string> listing() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("."))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The kinds only: the words each kind is told in belong to the windows (files_test of
// failure_words).
TEST(FileErrors, SortedAsTheUserIsTold) {
  struct Case {
    int error_number;
    FailureKind kind;
    std::string reason;
  };
  const Case cases[] = {
      {ENOSPC, FailureKind::disk_full, std::strerror(ENOSPC)},
      {EDQUOT, FailureKind::disk_full, std::strerror(EDQUOT)},
      {EROFS, FailureKind::write_protected, std::strerror(EROFS)},
      {EIO, FailureKind::not_ready, std::strerror(EIO)},
      {ENXIO, FailureKind::not_ready, std::strerror(ENXIO)},
      {ENOENT, FailureKind::not_found, "No such file or directory"},
      {EACCES, FailureKind::failed, "Permission denied"},
  };
  for (const Case& c : cases) {
    const platform::Failure e = platform::file_failure(c.error_number);
    EXPECT_EQ(e.kind, c.kind) << c.error_number;
    EXPECT_EQ(e.reason, c.reason) << c.error_number;
  }
}

TEST(FindFile, OneFilePerNameTheAllCapitalsSpellingFirst) {
  testing_support::ScratchDirectory dir;
  EXPECT_EQ(platform::find_file("DISPLAY.CFG"), std::nullopt);
  put("display.Cfg", "x");
  EXPECT_EQ(platform::find_file("DISPLAY.CFG"), "display.Cfg");
  put("DISPLAY.CFG", "y");
  EXPECT_EQ(platform::find_file("DISPLAY.CFG"), "DISPLAY.CFG");
  EXPECT_EQ(platform::find_file("DISPLAY"), std::nullopt);
  // Whatever spelling is asked for, the same file answers.
  put("test.dat", "small");
  put("Test.dat", "first capital");
  EXPECT_EQ(platform::find_file("test.dat"), "Test.dat");
  put("TEST.DAT", "capitals");
  for (const char* asked : {"test.dat", "Test.dat", "TEST.DAT", "tEsT.dAt"})
    EXPECT_EQ(platform::find_file(asked), "TEST.DAT") << asked;
}

TEST(ReadFile, WholeContentOrWhyNot) {
  testing_support::ScratchDirectory dir;
  put("A", std::string("a\0b\r\n", 5));
  EXPECT_EQ(read("A"), std::string("a\0b\r\n", 5));
  EXPECT_EQ(failure_kind(platform::read_file_contents("B")), FailureKind::not_found);
  std::filesystem::create_directory("D");
  const platform::Result<std::string> folder = platform::read_file_contents("D");
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.failure().reason, std::strerror(EISDIR));
}

TEST(AtomicFile, WritesANewFileAndLeavesNothingElse) {
  testing_support::ScratchDirectory dir;
  EXPECT_TRUE(platform::write_file_atomically("NEW.DAT", "-1 \r\n").ok());
  EXPECT_EQ(read("NEW.DAT"), "-1 \r\n");
  EXPECT_EQ(listing(), std::vector<std::string>{"NEW.DAT"});
}

TEST(AtomicFile, ReplacesAnotherSpellingUnderItsOwnNameAndKeepsItsMode) {
  testing_support::ScratchDirectory dir;
  put("test.dat", "old");
  ::chmod("test.dat", 0640);
  EXPECT_TRUE(platform::write_file_atomically("TEST.DAT", "new").ok());
  EXPECT_EQ(listing(), std::vector<std::string>{"test.dat"});
  EXPECT_EQ(read("test.dat"), "new");
  struct stat st {};
  ASSERT_EQ(::stat("test.dat", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

using testing_support::as_ordinary_user;

TEST(AtomicFile, AReadOnlyFileIsNotReplaced) {
  testing_support::ScratchDirectory dir;
  put("RO.DAT", "old bytes");
  ::chmod("RO.DAT", 0444);
  // A file without a write bit is read-only for root too.
  const platform::Result<void> e = platform::write_file_atomically("RO.DAT", "new");
  ASSERT_FALSE(e.ok());
  EXPECT_EQ(e.failure().kind, FailureKind::read_only);
  EXPECT_EQ(read("RO.DAT"), "old bytes");
  EXPECT_EQ(listing(), std::vector<std::string>{"RO.DAT"});
  ::chmod("RO.DAT", 0644);
  EXPECT_TRUE(platform::write_file_atomically("RO.DAT", "new").ok());
  EXPECT_EQ(read("RO.DAT"), "new");

  // Another user's file that this one may not write stays, even in a folder open to all
  // where a rename could go around the permission (root's file, for the user given up to).
  if (::geteuid() == 0) {
    ::chmod(".", 0777);
    EXPECT_TRUE(as_ordinary_user([] {
      return failure_kind(platform::write_file_atomically("RO.DAT", "other")) ==
             FailureKind::read_only;
    }));
    EXPECT_EQ(read("RO.DAT"), "new");
    ::chmod("RO.DAT", 0666);
    EXPECT_TRUE(
        as_ordinary_user([] { return platform::write_file_atomically("RO.DAT", "other").ok(); }));
    EXPECT_EQ(read("RO.DAT"), "other");
  }
}

TEST(AtomicFile, AFolderWithoutRoomForTheNewCopyIsNamed) {
  testing_support::ScratchDirectory dir;
  put("KEEP.DAT", "old bytes");
  ::chmod("KEEP.DAT", 0666);
  ::chmod(".", 0555);
  EXPECT_TRUE(as_ordinary_user([] {
    const platform::Result<void> e = platform::write_file_atomically("KEEP.DAT", "new");
    return failure_kind(e) == FailureKind::folder_closed;
  }));
  ::chmod(".", 0755);
  EXPECT_EQ(read("KEEP.DAT"), "old bytes");
}

TEST(AtomicFile, ALinkStaysALinkAndTheFileItPointsToIsReplaced) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directories("real/deeper");
  put("real/X.DAT", "old");
  std::filesystem::create_symlink("real/X.DAT", "LINK.DAT");
  // A relative link counts from its own folder; a link to nothing makes its file.
  std::filesystem::create_symlink("../X.DAT", "real/deeper/UP.DAT");
  std::filesystem::create_symlink("real/deeper/UP.DAT", "CHAIN.DAT");
  std::filesystem::create_symlink("real/NEW.DAT", "DANGLING.DAT");
  put(".LINK.DAT.77-0.tmp", "left beside the link");
  put("real/.X.DAT.77-1.tmp", "left beside the file");
  EXPECT_TRUE(platform::write_file_atomically("link.dat", "new").ok());
  EXPECT_TRUE(std::filesystem::is_symlink("LINK.DAT"));
  EXPECT_EQ(read("real/X.DAT"), "new");
  EXPECT_TRUE(platform::write_file_atomically("CHAIN.DAT", "newer").ok());
  EXPECT_TRUE(std::filesystem::is_symlink("CHAIN.DAT"));
  EXPECT_TRUE(std::filesystem::is_symlink("real/deeper/UP.DAT"));
  EXPECT_EQ(read("real/X.DAT"), "newer");
  EXPECT_TRUE(platform::write_file_atomically("DANGLING.DAT", "made").ok());
  EXPECT_TRUE(std::filesystem::is_symlink("DANGLING.DAT"));
  EXPECT_EQ(read("real/NEW.DAT"), "made");
  EXPECT_EQ(listing(), (std::vector<std::string>{"CHAIN.DAT", "DANGLING.DAT", "LINK.DAT", "real"}));
  std::vector<std::string> real;
  for (const auto& e : std::filesystem::directory_iterator("real"))
    real.push_back(e.path().filename().string());
  std::sort(real.begin(), real.end());
  EXPECT_EQ(real, (std::vector<std::string>{"NEW.DAT", "X.DAT", "deeper"}));

  std::filesystem::create_symlink("LOOP.DAT", "LOOP.DAT");
  const platform::Result<void> loop = platform::write_file_atomically("LOOP.DAT", "x");
  ASSERT_FALSE(loop.ok());
  EXPECT_EQ(loop.failure().reason, std::strerror(ELOOP));
}

TEST(AtomicFile, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  testing_support::ScratchDirectory dir;
  put("OWNED.DAT", "old");
  ASSERT_EQ(::chown("OWNED.DAT", 1234, 5678), 0);
  ::chmod("OWNED.DAT", 0604);
  EXPECT_TRUE(platform::write_file_atomically("OWNED.DAT", "new").ok());
  struct stat st {};
  ASSERT_EQ(::stat("OWNED.DAT", &st), 0);
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 5678u);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(read("OWNED.DAT"), "new");
}

TEST(AtomicFile, TemporariesOfAKilledSaveGoWithTheNextSaveOfThatName) {
  testing_support::ScratchDirectory dir;
  for (const char* name : {".TEST.DAT.4242-0.tmp", ".test.dat.17-3.tmp", ".OTHER.DAT.4242-0.tmp",
                           ".TEST.DAT.notes.tmp", "TEST.DAT"})
    put(name, "x");
  EXPECT_EQ(platform::list_files_with_extension(".dat", 120).value(),
            std::vector<std::string>{"TEST.DAT"});
  EXPECT_TRUE(platform::write_file_atomically("TEST.DAT", "new").ok());
  EXPECT_EQ(listing(),
            (std::vector<std::string>{".OTHER.DAT.4242-0.tmp", ".TEST.DAT.notes.tmp", "TEST.DAT"}));
}

// The names of the temporary files of TEST.DAT in the current directory.
std::vector<std::string> temporaries() {
  std::vector<std::string> names;
  for (const std::string& name : listing())
    if (name.starts_with(".TEST.DAT.")) names.push_back(name);
  return names;
}

// A save that is still writing holds its temporary file locked; a second save of the name
// leaves it alone, and both land.
TEST(AtomicFile, TheTemporaryOfASaveStillWritingStays) {
  testing_support::ScratchDirectory dir;
  platform::AtomicFile first("TEST.DAT");
  ASSERT_TRUE(first.open().ok());
  ASSERT_TRUE(first.write("first").ok());
  const std::vector<std::string> writing = temporaries();
  ASSERT_EQ(writing.size(), 1u);
  {
    platform::AtomicFile second("TEST.DAT");
    ASSERT_TRUE(second.open().ok());
    EXPECT_EQ(temporaries().size(), 2u);
    ASSERT_TRUE(second.write("second").ok());
    ASSERT_TRUE(second.commit().ok());
  }
  EXPECT_EQ(temporaries(), writing);
  EXPECT_TRUE(first.commit().ok());
  EXPECT_EQ(read("TEST.DAT"), "first");
  EXPECT_EQ(listing(), std::vector<std::string>{"TEST.DAT"});
}

// The same between two programs: a writer in another process keeps its temporary file while
// this one saves, and its own save still lands.
TEST(AtomicFile, AnotherProgramsTemporaryStays) {
  testing_support::ScratchDirectory dir;
  int to_parent[2], to_child[2];
  ASSERT_EQ(::pipe(to_parent), 0);
  ASSERT_EQ(::pipe(to_child), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::AtomicFile file("TEST.DAT");
    bool ok = file.open().ok() && file.write("from the other program").ok();
    char go = ok ? 'w' : 'x';
    ok = ::write(to_parent[1], &go, 1) == 1 && ok;
    ok = ::read(to_child[0], &go, 1) == 1 && ok;  // until this program has saved
    ok = file.commit().ok() && ok;
    ::_exit(ok ? 0 : 1);
  }
  char state = 0;
  ASSERT_EQ(::read(to_parent[0], &state, 1), 1);
  ASSERT_EQ(state, 'w');
  const std::vector<std::string> writing = temporaries();
  ASSERT_EQ(writing.size(), 1u);
  EXPECT_TRUE(platform::write_file_atomically("TEST.DAT", "from this program").ok());
  EXPECT_EQ(temporaries(), writing);
  EXPECT_EQ(read("TEST.DAT"), "from this program");
  const char go = 'c';
  ASSERT_EQ(::write(to_child[1], &go, 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(read("TEST.DAT"), "from the other program");
  EXPECT_EQ(listing(), std::vector<std::string>{"TEST.DAT"});
  for (int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]}) ::close(fd);
}

TEST(AtomicFile, DiscardKeepsTheOlderFile) {
  testing_support::ScratchDirectory dir;
  put("KEEP.DAT", "old bytes");
  {
    platform::AtomicFile file("KEEP.DAT");
    ASSERT_TRUE(file.open().ok());
    ASSERT_TRUE(file.write("half of the new").ok());
    // Leaving without commit, as Esc during the writing does.
  }
  EXPECT_EQ(read("KEEP.DAT"), "old bytes");
  EXPECT_EQ(listing(), std::vector<std::string>{"KEEP.DAT"});
}

TEST(AtomicFile, AFailedWriteIsReportedAndTheOlderFileStays) {
  testing_support::ScratchDirectory dir;
  put("KEEP.DAT", "old bytes");
  // A file size limit makes the write fail half-way, as a full disk would; its signal,
  // left at its default here, does not end the program.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_DFL);
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const platform::Result<void> e =
      platform::write_file_atomically("KEEP.DAT", std::string(5000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(std::signal(SIGXFSZ, old_handler), SIG_DFL) << "the signal's action is given back";
  EXPECT_EQ(failure_kind(e), FailureKind::failed);
  EXPECT_EQ(e.failure().reason, "File too large");
  EXPECT_EQ(read("KEEP.DAT"), "old bytes");
  EXPECT_EQ(listing(), std::vector<std::string>{"KEEP.DAT"});
}

TEST(AtomicFile, NamesOutsideTheCurrentDirectoryAreRefused) {
  testing_support::ScratchDirectory dir;
  EXPECT_FALSE(platform::write_file_atomically("../X.DAT", "x").ok());
  EXPECT_FALSE(platform::write_file_atomically("", "x").ok());
  EXPECT_TRUE(listing().empty());
}

}  // namespace
