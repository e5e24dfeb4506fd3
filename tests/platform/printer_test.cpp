#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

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

void write_script(const TempDir& dir, const std::string& name, const std::string& body) {
  dir.write(name, "#!/bin/sh\n" + body);
  ::chmod(dir.file(name).c_str(), 0755);
}

TEST(Printer, AFileReceivesTheLinesWithCrLf) {
  TempDir dir;
  auto printer = platform::open_printer(dir.file("report.txt"));
  ASSERT_TRUE(printer);
  EXPECT_TRUE(printer->print_line("    "));
  EXPECT_TRUE(printer->print_line("line"));
  EXPECT_TRUE(printer->finish());
  EXPECT_EQ(dir.read("report.txt"), "    \r\nline\r\n");
}

TEST(Printer, WriteErrorsAndUnopenableFilesAreFaults) {
  auto full = platform::open_printer("/dev/full");
  ASSERT_TRUE(full);
  EXPECT_FALSE(full->print_line("    "));
  TempDir dir;
  EXPECT_FALSE(platform::open_printer(dir.file("no/such/dir")));
}

TEST(Printer, LpGetsFixedArgumentsAndTheListingOnItsInput) {
  TempDir dir;
  write_script(dir, "lp", "printf '%s|' \"$@\" > \"" + dir.file("args") + "\"\ncat > \"" +
                              dir.file("job") + "\"\n");
  PathOverride path(dir.path() + ":/bin:/usr/bin");
  auto printer = platform::open_printer("");
  ASSERT_TRUE(printer);
  EXPECT_TRUE(printer->print_line("    "));
  EXPECT_TRUE(printer->print_line("; rm -rf $HOME"));
  EXPECT_TRUE(printer->finish());
  EXPECT_EQ(dir.read("args"), "-s|-t|mdx4710|");
  EXPECT_EQ(dir.read("job"), "    \r\n; rm -rf $HOME\r\n");
}

TEST(Printer, NoLpOrARefusedJobIsAFault) {
  TempDir empty;
  {
    PathOverride path(empty.path());
    EXPECT_FALSE(platform::open_printer(""));
  }
  TempDir dir;
  // What lp does without a default queue: complain and exit 1 without reading.
  write_script(dir, "lp", "echo 'lp: Error - no default destination available.' >&2\nexit 1\n");
  PathOverride path(dir.path() + ":/bin:/usr/bin");
  auto printer = platform::open_printer("");
  ASSERT_TRUE(printer);
  for (int i = 0; i < 1000; ++i) printer->print_line(std::string(70, 'x'));  // no SIGPIPE death
  EXPECT_FALSE(printer->finish());
}

}  // namespace
