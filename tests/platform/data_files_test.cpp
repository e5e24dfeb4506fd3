/*
 * Checks the data-file helpers in a temporary directory: how errno values sort into DiskFault
 * kinds, the case-blind listing and lookup of names, whole-file reads, probes and removal, and
 * ReplacementFile, which writes a new copy beside its target and puts it in place only on commit.
 * Each call reports an error value that tests false when nothing went wrong and otherwise carries
 * a fault kind and the errno.
 */
#include "platform/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "support/temp_dir.h"

namespace {

using platform::DiskFault;
using testing_support::TempDir;

TEST(DataFiles, ErrorsSortIntoTheDiskFaults) {
  // Errors that name no disk condition, such as EACCES and EISDIR, fall into other, and 0 gives
  // none.
  const std::pair<int, DiskFault> cases[] = {
      {ENOSPC, DiskFault::full},        {EDQUOT, DiskFault::full},
      {EROFS, DiskFault::write_protected}, {EIO, DiskFault::not_ready},
      {ENOMEDIUM, DiskFault::not_ready}, {ENOENT, DiskFault::not_found},
      {EACCES, DiskFault::other},       {EISDIR, DiskFault::other},
      {0, DiskFault::none},
  };
  for (const auto& [error, fault] : cases) EXPECT_EQ(platform::disk_fault_of(error), fault) << error;
  // The reason is the system's own text for the errno.
  EXPECT_EQ(platform::file_error(EACCES).reason(), "Permission denied");
}

TEST(DataFiles, ListsDataFilesOfAnyCaseSortedByName) {
  TempDir dir;
  for (const char* name : {"b.dat", "a.DAT", "C.Dat", "notes.txt", "old.dat.bak", ".dat"})
    dir.write(name, "x");
  std::filesystem::create_directory(dir.file("folder.dat"));
  // Only entries whose extension is .dat in any case are listed, so notes.txt, old.dat.bak, the
  // directory folder.dat and the bare name .dat are left out; the order ignores case: a, b, C.
  const auto list = platform::list_files_with_extension(".dat", 120, dir.path());
  EXPECT_FALSE(list.error);
  EXPECT_EQ(list.names, (std::vector<std::string>{"a.DAT", "b.dat", "C.Dat"}));
}

TEST(DataFiles, ListStopsAt120Names) {
  TempDir dir;
  // Of 130 names only the first 120 in sorted order come back, F1000 through F1119.
  for (int i = 0; i < 130; ++i) dir.write("F" + std::to_string(1000 + i) + ".DAT", "x");
  const auto list = platform::list_files_with_extension(".dat", 120, dir.path());
  ASSERT_EQ(list.names.size(), 120u);
  EXPECT_EQ(list.names.front(), "F1000.DAT");
  EXPECT_EQ(list.names.back(), "F1119.DAT");
  // A directory that does not exist gives not_found rather than an empty list.
  EXPECT_EQ(platform::list_files_with_extension(".dat", 120, dir.file("none")).error.fault,
            DiskFault::not_found);
}

TEST(DataFiles, NamesResolveWithoutRegardToCase) {
  TempDir dir;
  dir.write("test.dat", "x");
  dir.write("display.CFG", "x");
  EXPECT_EQ(platform::resolve_name_nocase("TEST.DAT", dir.path()), "test.dat");
  EXPECT_EQ(platform::resolve_name_nocase("DISPLAY.CFG", dir.path()), "display.CFG");
  EXPECT_EQ(platform::resolve_name_nocase("NEW.DAT", dir.path()), "NEW.DAT");
  // Once the exact spelling exists it is chosen over test.dat; a name with no match at all comes
  // back as asked.
  dir.write("TEST.DAT", "y");
  EXPECT_EQ(platform::resolve_name_nocase("TEST.DAT", dir.path()), "TEST.DAT");
}

TEST(DataFiles, ReplacementKeepsTheOldFileUntilCommitted) {
  TempDir dir;
  const std::string target = dir.file("A.DAT");
  dir.write("A.DAT", "old contents");
  ::chmod(target.c_str(), 0640);
  {
    platform::ReplacementFile file;
    ASSERT_FALSE(file.create(target));
    ASSERT_FALSE(file.write("new"));
    // Until commit the target keeps its old contents, even after a write.
    EXPECT_EQ(dir.read("A.DAT"), "old contents");
    file.discard();
  }
  EXPECT_EQ(dir.read("A.DAT"), "old contents");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"A.DAT"}) << "no temporary file is left";
  {
    platform::ReplacementFile file;
    ASSERT_FALSE(file.create(target));
    ASSERT_FALSE(file.write("new "));
    ASSERT_FALSE(file.write("contents"));
    // The two writes are appended in order, and commit puts the whole new copy in the target's
    // place.
    ASSERT_FALSE(file.commit());
  }
  EXPECT_EQ(dir.read("A.DAT"), "new contents");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"A.DAT"});
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the replacement keeps the old file's permissions";
  {
    platform::ReplacementFile file;  // dropped without commit: removed by its destructor
    ASSERT_FALSE(file.create(target));
    ASSERT_FALSE(file.write("lost"));
  }
  EXPECT_EQ(dir.read("A.DAT"), "new contents");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"A.DAT"});
}

TEST(DataFiles, ReplacementFailuresAreReported) {
  TempDir dir;
  platform::ReplacementFile file;
  EXPECT_EQ(file.create(dir.file("missing/A.DAT")).fault, DiskFault::not_found);
  std::filesystem::create_directory(dir.file("B.DAT"));
  // Creating over a directory succeeds; the failure only shows at commit, as EISDIR sorted into
  // other, and the new copy does not stay behind.
  ASSERT_FALSE(file.create(dir.file("B.DAT")));
  ASSERT_FALSE(file.write("data"));
  const auto error = file.commit();
  EXPECT_EQ(error.fault, DiskFault::other);
  EXPECT_EQ(error.error_number, EISDIR);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"B.DAT"});
}

TEST(DataFiles, ReadProbeAndRemove) {
  TempDir dir;
  dir.write("A.DAT", std::string("a\0b\r\n", 5));
  // A NUL and a CR LF come back byte for byte.
  EXPECT_EQ(platform::read_whole_file(dir.file("A.DAT")).bytes, std::string("a\0b\r\n", 5));
  EXPECT_EQ(platform::read_whole_file(dir.file("B.DAT")).error.fault, DiskFault::not_found);
  EXPECT_FALSE(platform::probe_file(dir.file("A.DAT")));
  EXPECT_EQ(platform::probe_file(dir.file("B.DAT")).fault, DiskFault::not_found);
  EXPECT_FALSE(platform::remove_file(dir.file("A.DAT")));
  EXPECT_FALSE(dir.exists("A.DAT"));
  // A second removal of the same file reports not_found.
  EXPECT_EQ(platform::remove_file(dir.file("A.DAT")).fault, DiskFault::not_found);
}

}  // namespace
