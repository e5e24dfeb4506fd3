// The real program with subcommands, run as a user would in a scratch directory, and with
// tools/radio_sim on a pseudo-terminal standing in for the radio (never a real port).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "cli/program_command.h"
#include "cli_fixture.h"
#include "files/report_listing.h"
#include "platform/posix_serial_port.h"
#include "platform/printer.h"
#include "support/printer_run.h"
#include "transfer/data_check.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"
#include "support/radio_sim_process.h"

extern char** environ;

namespace cli {
namespace {

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// The program started with `arguments`, standard input from `input`, its outputs in files.
class Program {
 public:
  Program(const testing_support::ScratchFiles& dir, const std::vector<std::string>& arguments,
          const std::string& input = "")
      : dir_(dir) {
    dir.write("stdin.txt", input);
    std::vector<std::string> words{MDX_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, dir.file("stdin.txt").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, dir.file("stdout.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, dir.file("stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, MDX_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  void interrupt() const { kill(pid_, SIGINT); }
  Finished finish() {
    Finished f;
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status))
      f.status = WEXITSTATUS(status);
    pid_ = -1;
    f.out = dir_.read("stdout.txt");
    f.err = dir_.read("stderr.txt");
    return f;
  }

 private:
  const testing_support::ScratchFiles& dir_;
  pid_t pid_ = -1;
};

Finished run(const testing_support::ScratchFiles& dir, const std::vector<std::string>& arguments,
             const std::string& input = "") {
  return Program(dir, arguments, input).finish();
}

using Sim = testing_support::RadioSimProcess;

struct CommandLine : ::testing::Test, cli_testing::CliFixture {
  std::string stream_file(const shell::ProgrammingData& data) {
    std::vector<std::uint8_t> s = transfer::programming_stream(transfer::build_radio_image(
        data, transfer::check_programming_data(data).reference_frequency));
    s.resize(transfer::image_stream_bytes);
    dir.write("radio.img", std::string(s.begin(), s.end()));
    return dir.file("radio.img");
  }
};

TEST_F(CommandLine, CheckNamesTheGroupAndChannelOfAnOffRasterUhfFrequency) {
  shell::ProgrammingData data = uhf_data();
  data.record(7).rx_frequency = 450.0025;
  save("FIELD.DAT", data);
  const Finished f = run(dir, {"check", "FIELD.DAT"});
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.out.find("FIELD.DAT: group 2, channel 3 (RX 450.0025"), std::string::npos) << f.out;
  save("GOOD.DAT", uhf_data());
  EXPECT_EQ(run(dir, {"check", "GOOD.DAT"}).out, "GOOD.DAT: reference frequency 6.25 kHz\n");
}

TEST_F(CommandLine, ImageIsTheBuildersStreamAndPrintIsThePrintersListing) {
  const shell::ProgrammingData data = uhf_data();
  save("A.DAT", data);
  EXPECT_EQ(run(dir, {"image", "A.DAT", "--output", "a.img"}).status, 0);
  const std::vector<std::uint8_t> expected =
      transfer::programming_stream(transfer::build_radio_image(data, 6.25));
  EXPECT_EQ(dir.read("a.img"), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(run(dir, {"image", "A.DAT"}).out, dir.read("a.img"));  // standard output is a file

  auto printer = platform::open_printer(dir.file("printer.txt"));
  ASSERT_TRUE(printer);
  printer->print_line(files::printer_test_line);
  for (const files::ReportLine& line : files::report_listing(data)) printer->print_line(line.text);
  ASSERT_TRUE(testing_support::print_to_end(*printer));
  EXPECT_EQ(run(dir, {"print", "A.DAT", "--output", "listing.txt"}).status, 0);
  EXPECT_EQ(dir.read("listing.txt"), dir.read("printer.txt"));
}

// Programs started while it stands may write files of at most `bytes`; the test itself keeps
// its own limit.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

// A write past the file-size limit fails with the system's reason; the program ends normally,
// the older file stays as it was and no temporary file is left.
TEST_F(CommandLine, AFileSizeLimitIsAnErrorNotTheEnd) {
  save("A.DAT", uhf_data());
  dir.write("OUT.IMG", "older");
  std::unique_ptr<Program> image;
  {
    const FileSizeLimit limit(8192);
    image = std::make_unique<Program>(
        dir, std::vector<std::string>{"image", "A.DAT", "--output", "OUT.IMG"});
  }
  const Finished f = image->finish();
  EXPECT_EQ(f.status, 2);
  EXPECT_EQ(f.err, "mdx4710: OUT.IMG: cannot be written: File too large\n");
  EXPECT_EQ(dir.read("OUT.IMG"), "older");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"A.DAT", "OUT.IMG", "stderr.txt", "stdin.txt",
                                                   "stdout.txt"}));
}

TEST_F(CommandLine, UsageErrorsAndHelp) {
  for (const char* sub : {"check", "program", "read", "verify", "print", "image", "decode", "ports"}) {
    const Finished f = run(dir, {sub, "--help"});
    EXPECT_EQ(f.status, 0) << sub;
    EXPECT_NE(f.out.find("Exit status: 0 success"), std::string::npos) << sub;
  }
  EXPECT_EQ(run(dir, {"check"}).status, 2);
  EXPECT_EQ(run(dir, {"program", "A.DAT", "--radios", "0"}).status, 2);
  EXPECT_EQ(run(dir, {"frobnicate"}).status, 2);
  const Finished missing = run(dir, {"print", "NONE.DAT"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "mdx4710: NONE.DAT: no such file\n");
}

TEST_F(CommandLine, ReadFromTheRadioEqualsDecodingItsStream) {
  const std::string image = stream_file(uhf_data());
  // The radio starts well after the port is set up: the reader drops stale input once the
  // port is open, and a loaded machine can take a while between the two.
  Sim sim("send " + image + " --start config --delay-ms 1500 --fast --linger-ms 200");
  ASSERT_FALSE(sim.device.empty());
  const Finished f = run(dir, {"read", "OUT.DAT", "--port", sim.device, "--yes", "--trace", "t.txt"});
  EXPECT_EQ(f.status, 0) << f.err;
  EXPECT_EQ(run(dir, {"decode", "radio.img", "--output", "DECODED.DAT"}).status, 0);
  EXPECT_EQ(dir.read("OUT.DAT"), dir.read("DECODED.DAT"));
  EXPECT_NE(dir.read("t.txt").find(" < 60 70 80 90"), std::string::npos);
}

TEST_F(CommandLine, VerifyReportsTheChannelChangedInTheRadio) {
  const shell::ProgrammingData data = uhf_data();
  shell::ProgrammingData changed = data;
  changed.record(5).tx_frequency = 455.5;  // group 2, channel 1
  const std::string image = stream_file(changed);
  save("A.DAT", data);
  // The radio starts well after the port is set up: the reader drops stale input once the
  // port is open, and a loaded machine can take a while between the two.
  Sim sim("send " + image + " --start config --delay-ms 1500 --fast --linger-ms 200");
  ASSERT_FALSE(sim.device.empty());
  const Finished f = run(dir, {"verify", "A.DAT", "--port", sim.device, "--yes"});
  EXPECT_EQ(f.status, 1) << f.err;
  EXPECT_EQ(f.out.substr(0, f.out.find('\n')), "The radio differs from A.DAT in 1 record:");
  EXPECT_NE(f.out.find("\n05D0 group 2, channel 1 TX record\n"), std::string::npos) << f.out;
}

TEST_F(CommandLine, CtrlCStopsProgrammingCleanly) {
  save("A.DAT", uhf_data());
  Sim sim("record --idle-ms 1000");
  ASSERT_FALSE(sim.device.empty());
  // A run before on the same device: it opens and sets up the port, then finds no Enter.
  const Finished before = run(dir, {"program", "A.DAT", "--port", sim.device});
  EXPECT_EQ(before.status, 2);
  EXPECT_NE(before.err.find("standard input ended"), std::string::npos) << before.err;
  Program program(dir, {"program", "A.DAT", "--port", sim.device, "--yes", "--trace", "t.txt"});
  // Ctrl-C once the first frames are in the trace: the handler is in place by then.
  for (int i = 0; i < 300 && dir.read("t.txt").find(" > 60 70 80") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  program.interrupt();
  const Finished f = program.finish();
  EXPECT_EQ(f.status, 130) << f.err;
  EXPECT_NE(f.err.find("stopped with Ctrl-C after pass 1, record "), std::string::npos) << f.err;
  const std::string report = sim.finish();
  EXPECT_NE(report.find("partial: 0"), std::string::npos) << report;  // whole frames only
  EXPECT_NE(report.find("result: incomplete or malformed"), std::string::npos) << report;
}

// Two radios in a row through the real serial port code on a pseudo-terminal; the clock is
// a fake one so that the test does not wait eight minutes of pacing.
TEST_F(CommandLine, ProgramTwoRadiosSendsTheImageTwice) {
  Sim sim("record --idle-ms 2000 --bytes 243936 --save " + dir.file("first.img"));
  ASSERT_FALSE(sim.device.empty());
  platform::FakeClock clock;
  const shell::ProgrammingData data = uhf_data();
  {
    // An earlier run on the same device, ended at the first prompt.
    platform::PosixSerialPort earlier;
    TransferServices services{earlier, clock, [] { return false; }};
    EXPECT_EQ(
        program_command(console, services, {}, {save("A.DAT", data), {sim.device, ""}, 2, false}),
        exit_usage_or_io);
  }
  platform::PosixSerialPort port;
  TransferServices services{port, clock, [] { return false; }};
  in.clear();
  in.str("\n\n");
  EXPECT_EQ(program_command(console, services, {}, {save("A.DAT", data), {sim.device, ""}, 2, false}),
            exit_success)
      << err.str();
  const std::string report = sim.finish();
  EXPECT_NE(report.find("bytes: 243936"), std::string::npos) << report;
  EXPECT_NE(report.find("frames: 6776 bad: 0 partial: 0"), std::string::npos) << report;
  EXPECT_NE(report.find("passes: 14 identical: 14"), std::string::npos) << report;
  EXPECT_NE(err.str().find("Programmed 2 of 2 radios"), std::string::npos);
}

}  // namespace
}  // namespace cli
