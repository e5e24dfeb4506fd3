// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output of every subcommand: a failure to write it is reported and fails the run;
// a reader that stopped early ends it quietly with the status of a broken pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <ostream>

#include "command_line_fixture.h"
#include "platform/descriptor_output.h"
#include "transfer/radio_image.h"

namespace cli {
namespace {

struct StandardOutput : ::testing::Test, cli_testing::CommandLineFixture {
  StandardOutput() {
    save("A.DAT", uhf_data());
    const std::vector<std::uint8_t> stream =
        transfer::programming_stream(transfer::build_radio_image(uhf_data(), 6.25));
    dir.write("capture.bin", std::string(stream.begin(), stream.end()));
  }

  // Runs `command_line` with standard output on `fd`; its exit status.
  int run_with_output(int fd, const std::string& command_line) {
    platform::DescriptorOutput buffer(fd);
    std::ostream stream(&buffer);
    Console output_console{in, stream, err};
    output_console.out_failure = [&buffer] { return buffer.error(); };
    return run_command_line(output_console, command_line);
  }
};

const char* const command_lines[] = {
    "ports",
    "check A.DAT",
    "print A.DAT",
    "image A.DAT",
    "image A.DAT --records",
    "decode capture.bin -o -",
    "diff A.DAT A.DAT",
};

TEST_F(StandardOutput, AFullDiskIsReportedByEverySubcommand) {
  for (const char* command_line : command_lines) {
    err.str("");
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(run_with_output(fd, command_line), exit_usage_or_io) << command_line;
    ::close(fd);
    EXPECT_EQ(err.str(), "mdx4710: standard output: cannot be written: No space left on device\n")
        << command_line;
  }
}

TEST_F(StandardOutput, AReaderThatStoppedEndsTheRunQuietly) {
  // With SIGPIPE ignored (it may be), the write fails with EPIPE instead of ending the test.
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  for (const char* command_line : command_lines) {
    err.str("");
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    ::close(fds[0]);
    EXPECT_EQ(run_with_output(fds[1], command_line), exit_broken_pipe) << command_line;
    ::close(fds[1]);
    EXPECT_EQ(err.str(), "") << command_line;
  }
  std::signal(SIGPIPE, old_handler);
}

// Verify talks of the reading on standard error before its report: the failure ends it.
TEST_F(StandardOutput, VerifyTellsAFullDiskOnceAndAStoppedReaderNotAtAll) {
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_EQ(run_with_output(full, "verify A.DAT --yes"), exit_usage_or_io);
  ::close(full);
  EXPECT_TRUE(err.str().ends_with(
      "taken\nmdx4710: standard output: cannot be written: No space left on device\n"))
      << err.str();
  err.str("");
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ::close(fds[0]);
  EXPECT_EQ(run_with_output(fds[1], "verify A.DAT --yes"), exit_broken_pipe);
  ::close(fds[1]);
  std::signal(SIGPIPE, old_handler);
  EXPECT_TRUE(err.str().ends_with("taken\n")) << err.str();
}

TEST_F(StandardOutput, AWrittenOutputKeepsTheStatusOfTheCommand) {
  const int fd = ::open(dir.file("out.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(run_with_output(fd, "check A.DAT"), exit_success);
  ::close(fd);
  EXPECT_EQ(dir.read("out.txt"), "A.DAT: reference frequency 6.25 kHz\n");
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace cli
