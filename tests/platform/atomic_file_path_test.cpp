// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file named with a directory part, as the command line names its outputs.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/scratch_files.h"

namespace platform {
namespace {

TEST(AtomicFilePath, APathIsWrittenAsGivenAndReplacesOnlyThatFile) {
  testing_support::ScratchFiles dir;
  std::filesystem::create_directory(dir.file("sub"));
  dir.write("sub/out.dat", "old");
  dir.write("OUT.DAT", "cwd file");
  {
    AtomicFile file = AtomicFile::for_path(dir.file("sub/OUT.DAT"));
    ASSERT_TRUE(file.open().ok());
    ASSERT_TRUE(file.write("new").ok());
    ASSERT_TRUE(file.commit().ok());
  }
  EXPECT_EQ(dir.read("sub/OUT.DAT"), "new");
  EXPECT_EQ(dir.read("sub/out.dat"), "old");  // a path is taken as given
  EXPECT_EQ(dir.read("OUT.DAT"), "cwd file");

  AtomicFile failed = AtomicFile::for_path(dir.file("sub/OUT.DAT"));
  ASSERT_TRUE(failed.open().ok());
  ASSERT_TRUE(failed.write("half").ok());
  failed.discard();
  EXPECT_EQ(dir.read("sub/OUT.DAT"), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("sub")),
                          std::filesystem::directory_iterator()),
            2);
  EXPECT_FALSE(AtomicFile::for_path(dir.file("missing/OUT.DAT")).open().ok());
  EXPECT_FALSE(AtomicFile::for_path(dir.file("sub/")).open().ok());
  EXPECT_FALSE(AtomicFile(dir.file("sub/OUT.DAT")).open().ok());  // the dialogs' names stay here
}

}  // namespace
}  // namespace platform
