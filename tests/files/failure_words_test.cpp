// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a file failure: the DOS disk messages, the program's own words for a
// read-only file and a closed folder, else the system's reason; as box lines and as one line.
#include "files/failure_words.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "cli/data_file_io.h"
#include "files/file_messages.h"
#include "platform/files.h"
#include "support/test_app.h"

namespace {

using platform::Failure;
using platform::FailureKind;

TEST(FailureWords, EachKindHasItsLines) {
  struct Case {
    Failure failure;
    std::string box_text;
    std::string one_line;
  };
  const Case cases[] = {
      {platform::file_failure(ENOSPC), "Disk is full|", "Disk is full"},
      {platform::file_failure(EDQUOT), "Disk is full|", "Disk is full"},
      {platform::file_failure(EROFS), "Disk is write-protected|", "Disk is write-protected"},
      {platform::file_failure(EIO), "Disk is not ready|", "Disk is not ready"},
      {platform::file_failure(ENXIO), "Disk is not ready|", "Disk is not ready"},
      {platform::file_failure(ENOENT), "No such file or directory|", "No such file or directory"},
      {platform::file_failure(EACCES), "Permission denied|", "Permission denied"},
      {Failure{FailureKind::read_only, "Permission denied"}, "the file is read-only.|",
       "the file is read-only."},
      {Failure{FailureKind::folder_closed, "Permission denied"},
       "the folder takes no new files, and a save needs|room for a new copy beside the old one.|",
       "the folder takes no new files, and a save needs room for a new copy beside the old "
       "one."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files::file_failure_box_text(c.failure), c.box_text) << c.failure.reason;
    EXPECT_EQ(cli::reason(c.failure), c.one_line) << c.failure.reason;
  }
}

// The three disk messages stand in boxes of their own, whatever the command; any other
// failure in a box fitted to its text, which names the command and the file.
TEST(FailureWords, TheDiskMessagesHaveTheirBoxes) {
  struct Case {
    int error_number;
    std::string text;
    int row, col;  // where the text stands
  };
  const Case cases[] = {
      {ENOSPC, "Disk is full", 6, 41},
      {EROFS, "Disk is write-protected", 6, 37},
      {EIO, "Disk is not ready", 6, 37},
      {EACCES, "Cannot save TEST.DAT:", 6, 31},
  };
  for (const Case& c : cases) {
    testing_support::TestApp t;
    t.term.key(platform::KeyName::enter);
    files::show_file_error(t.app, platform::file_failure(c.error_number), "save", "TEST.DAT");
    int row = 0, col = 0;
    for (int r = 1; r <= 25 && row == 0; ++r)
      if (const std::size_t at = t.term.plain_row(r).find(c.text); at != std::string::npos) {
        row = r;
        col = static_cast<int>(at) + 1;
      }
    EXPECT_EQ(row, c.row) << c.text;
    EXPECT_EQ(col, c.col) << c.text;
  }
}

}  // namespace
