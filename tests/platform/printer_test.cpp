// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/ending_signals.h"
#include "support/directory_files.h"
#include "support/printer_run.h"
#include "support/scoped_environment.h"
#include "support/scratch_directory.h"

namespace {

using testing_support::file_bytes;
using testing_support::print_to_end;
using testing_support::ScratchDirectory;

// Gives an absolute path inside the current (scratch) directory, so the scripts write their
// records there whatever directory they run in; here("") is the directory itself, used as a PATH
// entry.
std::string here(const std::string& name) {
  return (std::filesystem::current_path() / name).string();
}

// Writes a shell script with its shebang and makes it executable (0755), so a script named lp is
// run when found on PATH.
void write_script(const std::string& name, const std::string& body) {
  testing_support::put_file(name, "#!/bin/sh\n" + body);
  ::chmod(name.c_str(), 0755);
}

// Lines keep their spaces, including one of only four spaces, and each ends in CR LF.
TEST(Printer, AFileReceivesTheLinesWithCrLf) {
  ScratchDirectory dir;
  auto opened = platform::open_printer("report.txt");
  ASSERT_TRUE(opened.ok());
  std::unique_ptr<platform::Printer> printer = std::move(opened).value();
  printer->print_line("    ");
  printer->print_line("line");
  EXPECT_TRUE(print_to_end(*printer));
  EXPECT_EQ(file_bytes("report.txt"), "    \r\nline\r\n");
}

// /dev/full opens but refuses every write, so the fault shows on go_on rather than at open; the
// missing directory, relative to the fresh scratch directory, fails at open.
TEST(Printer, WriteErrorsAndUnopenableFilesAreFaults) {
  auto opened = platform::open_printer("/dev/full");
  ASSERT_TRUE(opened.ok());
  std::unique_ptr<platform::Printer> full = std::move(opened).value();
  full->print_line("    ");
  EXPECT_FALSE(full->go_on().ok());
  ScratchDirectory dir;
  EXPECT_FALSE(platform::open_printer("no/such/dir").ok());
}

TEST(Printer, LpGetsFixedArgumentsAndTheListingOnItsInput) {
  ScratchDirectory dir;
  // The script records its arguments, each followed by '|', and copies its input to the job file,
  // so both can be compared byte for byte.
  write_script("lp",
               "printf '%s|' \"$@\" > \"" + here("args") + "\"\ncat > \"" + here("job") + "\"\n");
  // The scratch directory comes first, so this lp is found before any lp on the system; /bin and
  // /usr/bin supply printf and cat.
  const testing_support::ScopedEnvironment path("PATH", here("") + ":/bin:/usr/bin");
  auto opened = platform::open_printer("");
  ASSERT_TRUE(opened.ok());
  std::unique_ptr<platform::Printer> printer = std::move(opened).value();
  printer->print_line("    ");
  // Shell characters in a line reach lp only as listing text on its input, never as arguments.
  printer->print_line("; rm -rf $HOME");
  EXPECT_TRUE(print_to_end(*printer));
  EXPECT_EQ(file_bytes("args"), "-s|-t|mdx4710|");
  EXPECT_EQ(file_bytes("job"), "    \r\n; rm -rf $HOME\r\n");
}

TEST(Printer, NoLpOrARefusedJobIsAFault) {
  platform::ignore_write_signals();  // as the program does from its start
  ScratchDirectory dir;
  std::filesystem::create_directory("empty");
  {
    // With lp nowhere on PATH, opening the queue itself fails.
    const testing_support::ScopedEnvironment path("PATH", here("empty"));
    EXPECT_FALSE(platform::open_printer("").ok());
  }
  // What lp does without a default queue: complain and exit 1 without reading.
  write_script("lp", "echo 'lp: Error - no default destination available.' >&2\nexit 1\n");
  const testing_support::ScopedEnvironment path("PATH", here("") + ":/bin:/usr/bin");
  auto opened = platform::open_printer("");
  ASSERT_TRUE(opened.ok());
  std::unique_ptr<platform::Printer> printer = std::move(opened).value();
  // 1000 lines of 72 bytes go to an lp that has already exited; with write signals ignored, the
  // failed writes become a fault instead of ending the test.
  for (int i = 0; i < 1000; ++i) printer->print_line(std::string(70, 'x'));  // no SIGPIPE death
  EXPECT_FALSE(print_to_end(*printer));
  // Read everything, then refuse the job.
  write_script("lp", "cat > /dev/null\nexit 2\n");
  auto reopened = platform::open_printer("");
  ASSERT_TRUE(reopened.ok());
  printer = std::move(reopened).value();
  printer->print_line("    ");
  EXPECT_FALSE(print_to_end(*printer));
}

// An `lp` that reads nothing and does not end: the printer never makes the program wait, and
// cancelling ends and reaps it, also when it ignores SIGTERM.
TEST(Printer, AHangingLpNeverHoldsTheProgramUpAndIsEndedOnCancel) {
  platform::ignore_write_signals();
  ScratchDirectory dir;
  const testing_support::ScopedEnvironment path("PATH", here("") + ":/bin:/usr/bin");
  for (const std::string hang : {"", "trap '' TERM\n"}) {
    // exec keeps the shell's process id, so lp.pid names the sleep that cancel must end.
    write_script("lp", hang + "echo $$ > \"" + here("lp.pid") + "\"\nexec sleep 60\n");
    auto opened = platform::open_printer("");
    ASSERT_TRUE(opened.ok());
    std::unique_ptr<platform::Printer> printer = std::move(opened).value();
    // More than a pipe holds.
    for (int i = 0; i < 4000; ++i) printer->print_line(std::string(70, 'x'));
    EXPECT_EQ(printer->go_on().value(), platform::PrintProgress::waiting) << hang;
    EXPECT_TRUE(printer->wake_up().writable);
    EXPECT_GE(printer->wake_up().fd, 0);
    // Waits up to 3000 × 10 ms = 30 s for the script to record its id.
    for (int i = 0; i < 3000 && file_bytes("lp.pid").empty(); ++i) usleep(10'000);
    ASSERT_FALSE(file_bytes("lp.pid").empty());
    const pid_t lp = std::stoi(file_bytes("lp.pid"));
    printer->cancel();
    // Reaped, not a zombie: the process is gone.
    EXPECT_EQ(::kill(lp, 0), -1) << hang;
    EXPECT_EQ(errno, ESRCH);
    std::filesystem::remove("lp.pid");
  }
  // Everything taken, and lp does not end: the wait is for lp, with a descriptor to wait on.
  write_script("lp", "cat > /dev/null\nexec sleep 60\n");
  auto opened = platform::open_printer("");
  ASSERT_TRUE(opened.ok());
  std::unique_ptr<platform::Printer> printer = std::move(opened).value();
  printer->print_line("    ");
  printer->end_of_listing();
  // The single line was taken by cat, so waiting now means waiting for lp to end, not for room in
  // the pipe.
  EXPECT_EQ(printer->go_on().value(), platform::PrintProgress::waiting);
  EXPECT_FALSE(printer->wake_up().writable);
  printer->cancel();
}

}  // namespace
