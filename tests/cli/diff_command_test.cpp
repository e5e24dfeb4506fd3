// SPDX-License-Identifier: GPL-3.0-or-later
// The diff subcommand on files in a scratch directory: the lines, the exit status, and the
// files it cannot use.
#include "cli/diff_command.h"

#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace cli {
namespace {

// All state comes from CliFixture: save writes the data into the scratch directory and returns the
// path that diff_command is given, and which it names in its output.
struct DiffCommand : ::testing::Test, cli_testing::CliFixture {};

TEST_F(DiffCommand, ACopyWithOneTxToneChangedIsExactlyThatLine) {
  model::ProgrammingData data = uhf_data();
  const std::string a = save("A.DAT", data);
  // Record 3 is channel 3 of group 1; type 2 with code 20 is shown as CTCSS 127.3. Any difference
  // makes diff exit with exit_check_failed rather than success.
  data.record(3).tx_tone_type = 2;  // group 1, channel 3
  data.record(3).tx_tone_code = 20;
  const std::string b = save("B.DAT", data);
  EXPECT_EQ(diff_command(console, {a, b}), exit_check_failed);
  EXPECT_EQ(out.str(), "group 1 channel 3: TX tone NO TONE -> CTCSS 127.3\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(DiffCommand, FilesWithTheSameDataSaySoAndExitZero) {
  model::ProgrammingData data = uhf_data();
  const std::string a = save("A.DAT", data);
  // diff compares what the windows show, so a code held behind NO TONE leaves the files equal and
  // the exit status stays exit_success.
  data.record(1).tx_tone_code = 9;  // behind NO TONE: no window shows it
  const std::string b = save("B.DAT", data);
  EXPECT_EQ(diff_command(console, {a, b}), exit_success);
  EXPECT_EQ(out.str(), a + " and " + b + " hold the same data.\n");
}

TEST_F(DiffCommand, EveryFileThatCannotBeUsedIsNamedAndNothingIsCompared) {
  const std::string a = save("A.DAT", uhf_data());
  dir.write("NOTES.TXT", "shopping list\r\n");
  // Each file that cannot be loaded gets its own error line, in the order given, and nothing is
  // written to standard output.
  EXPECT_EQ(diff_command(console, {dir.file("NONE.DAT"), dir.file("NOTES.TXT")}), exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: " + dir.file("NONE.DAT") +
                           ": no such file\nmdx4710: " + dir.file("NOTES.TXT") +
                           ": This is not data file of MDX4710 radio (the first line must be "
                           "MDX4710 or VR580)\n");
  EXPECT_EQ(out.str(), "");
  // Cut to its first 200 bytes, the file loads far enough to be recognised, and the error names it
  // as ending early.
  dir.write("SHORT.DAT", dir.read("A.DAT").substr(0, 200));
  EXPECT_EQ(diff_command(console, {a, dir.file("SHORT.DAT")}), exit_usage_or_io);
  EXPECT_NE(err.str().find(dir.file("SHORT.DAT") + ": ends early: "), std::string::npos);
}

TEST_F(DiffCommand, LinesThatCannotBeWrittenAreAFailureNotADifference) {
  const std::string a = save("A.DAT", uhf_data());
  out.setstate(std::ios::badbit);  // as a full disk behind standard output
  // The files are the same, yet finish_output turns the failed stream into exit_usage_or_io, so a
  // lost line is never read as agreement.
  EXPECT_EQ(finish_output(console, diff_command(console, {a, a})), exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: standard output: cannot be written\n");
}

}  // namespace
}  // namespace cli
