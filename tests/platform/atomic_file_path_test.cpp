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
    ASSERT_FALSE(file.open());
    ASSERT_FALSE(file.write("new"));
    ASSERT_FALSE(file.commit());
  }
  EXPECT_EQ(dir.read("sub/OUT.DAT"), "new");
  EXPECT_EQ(dir.read("sub/out.dat"), "old");  // a path is taken as given
  EXPECT_EQ(dir.read("OUT.DAT"), "cwd file");

  AtomicFile failed = AtomicFile::for_path(dir.file("sub/OUT.DAT"));
  ASSERT_FALSE(failed.open());
  failed.write("half");
  failed.discard();
  EXPECT_EQ(dir.read("sub/OUT.DAT"), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("sub")),
                          std::filesystem::directory_iterator()),
            2);
  EXPECT_TRUE(AtomicFile::for_path(dir.file("missing/OUT.DAT")).open());
  EXPECT_TRUE(AtomicFile::for_path(dir.file("sub/")).open());
  EXPECT_TRUE(AtomicFile(dir.file("sub/OUT.DAT")).open());  // the dialogs' names stay here
}

}  // namespace
}  // namespace platform
