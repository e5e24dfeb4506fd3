#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "support/directory_files.h"
#include "support/scratch_directory.h"

namespace {

using testing_support::file_bytes;
using testing_support::ScratchDirectory;

std::string here(const std::string& name) {
  return (std::filesystem::current_path() / name).string();
}

// Runs a test with PATH naming only `dir`, so that `lp` is the test's own stand-in or none.
class PathOverride {
 public:
  explicit PathOverride(const std::string& dir) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", dir.c_str(), 1);
  }
  ~PathOverride() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

void write_script(const std::string& name, const std::string& body) {
  testing_support::put_file(name, "#!/bin/sh\n" + body);
  ::chmod(name.c_str(), 0755);
}

TEST(Printer, AFileReceivesTheLinesWithCrLf) {
  ScratchDirectory dir;
  auto printer = platform::open_printer("report.txt");
  ASSERT_TRUE(printer);
  EXPECT_TRUE(printer->print_line("    "));
  EXPECT_TRUE(printer->print_line("line"));
  EXPECT_TRUE(printer->finish());
  EXPECT_EQ(file_bytes("report.txt"), "    \r\nline\r\n");
}

TEST(Printer, WriteErrorsAndUnopenableFilesAreFaults) {
  auto full = platform::open_printer("/dev/full");
  ASSERT_TRUE(full);
  EXPECT_FALSE(full->print_line("    "));
  ScratchDirectory dir;
  EXPECT_FALSE(platform::open_printer("no/such/dir"));
}

TEST(Printer, LpGetsFixedArgumentsAndTheListingOnItsInput) {
  ScratchDirectory dir;
  write_script("lp",
               "printf '%s|' \"$@\" > \"" + here("args") + "\"\ncat > \"" + here("job") + "\"\n");
  PathOverride path(here("") + ":/bin:/usr/bin");
  auto printer = platform::open_printer("");
  ASSERT_TRUE(printer);
  EXPECT_TRUE(printer->print_line("    "));
  EXPECT_TRUE(printer->print_line("; rm -rf $HOME"));
  EXPECT_TRUE(printer->finish());
  EXPECT_EQ(file_bytes("args"), "-s|-t|mdx4710|");
  EXPECT_EQ(file_bytes("job"), "    \r\n; rm -rf $HOME\r\n");
}

TEST(Printer, NoLpOrARefusedJobIsAFault) {
  ScratchDirectory dir;
  std::filesystem::create_directory("empty");
  {
    PathOverride path(here("empty"));
    EXPECT_FALSE(platform::open_printer(""));
  }
  // What lp does without a default queue: complain and exit 1 without reading.
  write_script("lp", "echo 'lp: Error - no default destination available.' >&2\nexit 1\n");
  PathOverride path(here("") + ":/bin:/usr/bin");
  auto printer = platform::open_printer("");
  ASSERT_TRUE(printer);
  for (int i = 0; i < 1000; ++i) printer->print_line(std::string(70, 'x'));  // no SIGPIPE death
  EXPECT_FALSE(printer->finish());
}

}  // namespace
