// SPDX-License-Identifier: GPL-3.0-or-later
// One rule for every subcommand that writes a named file: an existing file is replaced only
// with --overwrite, never with --force; standard output, a FIFO and a device are written as
// streams without it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "command_line_fixture.h"

namespace cli {
namespace {

struct ReplacingFiles : ::testing::Test, cli_testing::CommandLineFixture {
  ReplacingFiles() {
    save("A.DAT", uhf_data());
    const std::vector<std::uint8_t> image = stream_of(uhf_data(), transfer::image_stream_bytes);
    dir.write("capture.bin", std::string(image.begin(), image.end()));
    dir.write("plan.csv", "Frequency\n450.0125\n");
  }

  // `command` with its OUT naming `output`; what it told is all the fixture's streams hold.
  int run(std::string command, const std::string& output) {
    command.replace(command.find("OUT"), 3, output);
    out.str("");
    err.str("");
    return run_command_line(console, command);
  }
};

// Each subcommand writing the file OUT, and whether it takes --force; options are added at
// the end.
const struct {
  const char* line;
  bool takes_force;
} commands[] = {
    {"import plan.csv -o OUT", true}, {"export A.DAT -o OUT", false},
    {"read OUT --yes", true},         {"decode capture.bin -o OUT", true},
    {"image A.DAT -o OUT", false},    {"print A.DAT -o OUT", false},
};

TEST_F(ReplacingFiles, AnExistingFileIsReplacedOnlyWithOverwrite) {
  for (const auto& c : commands) {
    const std::string command = c.line;
    SCOPED_TRACE(command);
    ASSERT_EQ(run(command, "NEW"), exit_success) << err.str();
    dir.write("OLD", "precious");
    for (const std::string option : {"", " --force"}) {
      if (!option.empty() && !c.takes_force) continue;
      EXPECT_EQ(run(command + option, "OLD"), exit_usage_or_io) << option;
      EXPECT_EQ(err.str(), "mdx4710: OLD: already exists; add --overwrite to replace it\n")
          << option;
      EXPECT_EQ(dir.read("OLD"), "precious") << option;
    }
    EXPECT_EQ(run(command + " --overwrite", "OLD"), exit_success) << err.str();
    EXPECT_EQ(dir.read("OLD"), dir.read("NEW"));
    std::filesystem::remove(dir.file("NEW"));
    std::filesystem::remove(dir.file("OLD"));
  }
}

TEST_F(ReplacingFiles, StandardOutputAFifoAndADeviceAreWrittenWithoutOverwrite) {
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
  for (const auto& c : commands) {
    const std::string command = c.line;
    SCOPED_TRACE(command);
    ASSERT_EQ(run(command, "NEW"), exit_success) << err.str();
    const std::string expected = dir.read("NEW");
    EXPECT_EQ(run(command, "-"), exit_success) << err.str();
    EXPECT_TRUE(out.str().starts_with(expected));  // import tells its summary after the file
    EXPECT_EQ(run(command, "/dev/null"), exit_success) << err.str();

    // The reader is there first, so that opening the FIFO does not wait, and its pipe takes
    // a whole output, so that writing does not wait for anyone to read.
    const int reader = ::open(dir.file("fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_GE(::fcntl(reader, F_SETPIPE_SZ, 1 << 18), static_cast<int>(expected.size()));
    EXPECT_EQ(run(command, "fifo"), exit_success) << err.str();
    std::string received(expected.size() + 1, '\0');
    const ssize_t n = ::read(reader, received.data(), received.size());
    ::close(reader);
    received.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(received, expected);
    std::filesystem::remove(dir.file("NEW"));
  }
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{"A.DAT", "BACKUP", "capture.bin", "fifo", "plan.csv"}))
      << "nothing but read's backups";
}

// --overwrite could not help: the failure to write it is told instead.
TEST_F(ReplacingFiles, AFolderIsNotAFileToReplace) {
  std::filesystem::create_directory(dir.file("folder"));
  EXPECT_EQ(run("export A.DAT -o OUT", "folder"), exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: folder: cannot be written: Is a directory\n");
}

}  // namespace
}  // namespace cli
