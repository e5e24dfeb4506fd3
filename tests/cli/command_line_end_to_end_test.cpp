// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with subcommands, run as a user would in a scratch directory, and with
// tools/radio_sim on a pseudo-terminal standing in for the radio (never a real port).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/print_command.h"
#include "cli/program_command.h"
#include "cli_fixture.h"
#include "files/data_file_reader.h"
#include "files/report_listing.h"
#include "platform/posix_serial_port.h"
#include "platform/printer.h"
#include "support/generated_plans.h"
#include "support/printer_run.h"
#include "support/radio_sim_process.h"
#include "transfer/data_check.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

extern char** environ;

namespace cli {
namespace {

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// Where the program's standard output goes, and whether it starts with SIGPIPE ignored (as
// under some shells and services) rather than at its default.
struct StandardOutputSetup {
  int fd = -1;  // -1: the file stdout.txt
  bool sigpipe_ignored = false;
};

// The program started with `arguments`, standard input from `input`, its outputs in files.
class Program {
 public:
  Program(const testing_support::ScratchFiles& dir, const std::vector<std::string>& arguments,
          const std::string& input = "", StandardOutputSetup output = {})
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
    if (output.fd >= 0)
      posix_spawn_file_actions_adddup2(&actions, output.fd, 1);
    else
      posix_spawn_file_actions_addopen(&actions, 1, dir.file("stdout.txt").c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, dir.file("stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // An ignored signal stays ignored in the new program; a default one is set explicitly.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    if (!output.sigpipe_ignored) {
      posix_spawnattr_setsigdefault(&attributes, &sigpipe);
      posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    const auto old_handler = std::signal(SIGPIPE, output.sigpipe_ignored ? SIG_IGN : SIG_DFL);
    if (posix_spawn(&pid_, MDX_BINARY, &actions, &attributes, argv.data(), environ) != 0) pid_ = -1;
    std::signal(SIGPIPE, old_handler);
    posix_spawnattr_destroy(&attributes);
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
    // A signal that ended the program counts as the shell reports it: 128 + the signal.
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_)
      f.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                 : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                       : -1;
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
  std::string stream_file(const model::ProgrammingData& data) {
    const std::vector<std::uint8_t> s = stream_of(data, transfer::image_stream_bytes);
    dir.write("radio.img", std::string(s.begin(), s.end()));
    return dir.file("radio.img");
  }
};

TEST_F(CommandLine, CheckNamesTheGroupAndChannelOfAnOffRasterUhfFrequency) {
  model::ProgrammingData data = uhf_data();
  data.record(7).rx_frequency = 450.0025;
  save("FIELD.DAT", data);
  const Finished f = run(dir, {"check", "FIELD.DAT"});
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.out.find("FIELD.DAT: group 2, channel 3 (RX 450.0025"), std::string::npos) << f.out;
  save("GOOD.DAT", uhf_data());
  EXPECT_EQ(run(dir, {"check", "GOOD.DAT"}).out, "GOOD.DAT: reference frequency 6.25 kHz\n");
}

TEST_F(CommandLine, ImageIsTheBuildersStreamAndPrintIsThePrintersListing) {
  const model::ProgrammingData data = uhf_data();
  save("A.DAT", data);
  EXPECT_EQ(run(dir, {"image", "A.DAT", "--output", "a.img"}).status, 0);
  const std::vector<std::uint8_t> expected =
      transfer::programming_stream(transfer::build_radio_image(data, 6.25));
  EXPECT_EQ(dir.read("a.img"), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(run(dir, {"image", "A.DAT"}).out, dir.read("a.img"));  // standard output is a file

  auto opened = platform::open_printer(dir.file("printer.txt"));
  ASSERT_TRUE(opened.ok());
  std::unique_ptr<platform::Printer> printer = std::move(opened).value();
  printer->print_line(files::printer_test_line);
  for (const files::ReportLine& line : files::report_listing(data)) printer->print_line(line.text);
  ASSERT_TRUE(testing_support::print_to_end(*printer));
  EXPECT_EQ(run(dir, {"print", "A.DAT", "--output", "listing.txt"}).status, 0);
  EXPECT_EQ(dir.read("listing.txt"), dir.read("printer.txt"));
}

TEST_F(CommandLine, OutputIntoAFifoAndToStandardOutputWithADash) {
  const model::ProgrammingData data = uhf_data();
  save("A.DAT", data);
  const std::vector<std::uint8_t> image =
      transfer::programming_stream(transfer::build_radio_image(data, 6.25));
  const std::string expected(image.begin(), image.end());
  for (const char* dash : {"-o", "--output"}) {
    const Finished f = run(dir, {"image", "A.DAT", dash, "-"});
    EXPECT_EQ(f.status, 0) << f.err;
    EXPECT_EQ(f.out, expected) << dash;
  }
  EXPECT_FALSE(dir.exists("-"));

  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
  Program program(dir, {"image", "A.DAT", "--output", "fifo"});
  const int fd = ::open(dir.file("fifo").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::string received;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    received.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  EXPECT_EQ(program.finish().status, 0);
  EXPECT_EQ(received, expected);
}

TEST_F(CommandLine, StandardOutputThatCannotBeWrittenFailsWithAMessage) {
  save("A.DAT", uhf_data());
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"check", "A.DAT"},
                                             {"print", "A.DAT"},
                                             {"image", "A.DAT", "--records"},
                                             {"--help"},
                                             {"--version"},
                                             {"ports", "--help"}}) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    Program program(dir, arguments, "", {full, false});
    ::close(full);
    const Finished f = program.finish();
    EXPECT_EQ(f.status, 2) << arguments.front();
    EXPECT_EQ(f.err, "mdx4710: standard output: cannot be written: No space left on device\n")
        << arguments.front();
  }
}

TEST_F(CommandLine, AReaderThatStopsEarlyEndsTheProgramQuietly) {
  save("A.DAT", uhf_data());
  for (const bool ignored : {false, true}) {
    for (const char* option : {"--records", "--output=-"}) {
      int fds[2];
      ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
      // The smallest pipe, so that the program is still writing when the reader stops.
      ::fcntl(fds[1], F_SETPIPE_SZ, 4096);
      Program program(dir, {"image", "A.DAT", option}, "", {fds[1], ignored});
      ::close(fds[1]);
      char first[16];
      EXPECT_EQ(::read(fds[0], first, sizeof first), 16);  // `| head -c 16`
      ::close(fds[0]);
      const Finished f = program.finish();
      EXPECT_EQ(f.status, 141) << option << (ignored ? " with SIGPIPE ignored" : "");
      EXPECT_EQ(f.err, "") << option;
    }
  }
}

// What a user does with a plan of every raster: its image decoded gives a file with the
// same frequencies, which passes the check with the same reference frequency.
TEST_F(CommandLine, AnImageDecodedGivesBackTheFileItWasMadeFrom) {
  testing_support::PlanGenerator generator(580);
  for (const testing_support::Raster& raster : testing_support::every_raster()) {
    SCOPED_TRACE(raster.name);
    const model::ProgrammingData plan = generator.plan(raster);
    save("F.DAT", plan);
    const Finished checked = run(dir, {"check", "F.DAT"});
    ASSERT_EQ(checked.status, 0) << checked.out << checked.err;
    ASSERT_EQ(run(dir, {"image", "F.DAT", "--output", "S.BIN", "--overwrite"}).status, 0);
    const Finished decoded = run(dir, {"decode", "S.BIN", "--output", "D.DAT", "--overwrite"});
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    const Finished rechecked = run(dir, {"check", "D.DAT"});
    EXPECT_EQ(rechecked.status, 0);
    EXPECT_EQ(rechecked.out.substr(rechecked.out.find(':')),
              checked.out.substr(checked.out.find(':')));
    const files::DataFileRead back = files::read_data_file(dir.read("D.DAT"), {});
    ASSERT_EQ(back.outcome, files::ReadOutcome::complete);
    for (int c = 1; c <= model::total_channels(plan); ++c) {
      EXPECT_EQ(back.data.record(c).rx_frequency, plan.record(c).rx_frequency) << "channel " << c;
      EXPECT_EQ(back.data.record(c).tx_frequency, plan.record(c).tx_frequency) << "channel " << c;
    }
  }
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
        dir, std::vector<std::string>{"image", "A.DAT", "--output", "OUT.IMG", "--overwrite"});
  }
  const Finished f = image->finish();
  EXPECT_EQ(f.status, 2);
  EXPECT_EQ(f.err, "mdx4710: OUT.IMG: cannot be written: File too large\n");
  EXPECT_EQ(dir.read("OUT.IMG"), "older");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"A.DAT", "OUT.IMG", "stderr.txt", "stdin.txt",
                                                   "stdout.txt"}));
}

TEST_F(CommandLine, UsageErrorsAndHelp) {
  for (const char* sub :
       {"check", "program", "read", "verify", "diff", "print", "image", "decode", "ports"}) {
    const Finished f = run(dir, {sub, "--help"});
    EXPECT_EQ(f.status, 0) << sub;
    EXPECT_NE(f.out.find("Exit status: 0 "), std::string::npos) << sub;
  }
  // Every subcommand that may return 1 is named where the statuses are listed.
  std::string help = run(dir, {"--help"}).out;
  std::replace(help.begin(), help.end(), '\n', ' ');
  EXPECT_NE(help.find("1 only when the data check fails, (verify) the radio differs from the "
                      "file or (diff) the files differ; 2 "),
            std::string::npos)
      << help;
  EXPECT_EQ(run(dir, {"check"}).status, 2);
  const Finished none = run(dir, {"program", "A.DAT", "--radios", "0"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "mdx4710: --radios: 1 or more\nSee mdx4710 program --help.\n");
  EXPECT_EQ(run(dir, {"program", "A.DAT", "--radios", "1.5"}).err,
            "mdx4710: --radios: a whole number, 1 or more\nSee mdx4710 program --help.\n");
  EXPECT_EQ(run(dir, {"frobnicate"}).status, 2);
  // Named in the order given.
  EXPECT_EQ(run(dir, {"check", "A.DAT", "--output", "x"}).err,
            "mdx4710: not expected: --output x\nSee mdx4710 check --help.\n");
  const Finished missing = run(dir, {"print", "NONE.DAT"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "mdx4710: NONE.DAT: no such file\n");
}

TEST_F(CommandLine, AWordThatIsNoCommandIsNamed) {
  const std::string unknown = " (mdx4710 --help lists the commands)\n";
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"frobnicate"}, "mdx4710: unknown command \"frobnicate\"" + unknown},
      {{"frobnicate", "A.DAT"}, "mdx4710: unknown command \"frobnicate\"" + unknown},
      {{"--com1", "/dev/null", "Check"}, "mdx4710: unknown command \"Check\"" + unknown},
      {{"--bogus-option"}, "mdx4710: not expected: --bogus-option\nSee mdx4710 --help.\n"},
  };
  for (const auto& c : cases) {
    const Finished f = run(dir, c.arguments);
    EXPECT_EQ(f.status, 2) << c.arguments.front();
    EXPECT_EQ(f.err, c.err);
    EXPECT_EQ(f.out, "");
  }
}

// A full data set (9 groups, 200 channels with CTCSS tones and DCS codes) out to CSV and
// back in with the original as --common: the same file, byte for byte.
TEST_F(CommandLine, ExportThenImportGivesA200ChannelFileBack) {
  model::ProgrammingData data;
  data.group_count = 9;
  data.channels_per_group = {0, 30, 20, 20, 20, 20, 20, 20, 20, 30};
  data.common.time_out_timer = 2;
  for (int r = 1; r <= 200; ++r) {
    model::ChannelRecord& c = data.record(r);
    c.rx_frequency = 440.0 + 0.0125 * r;
    c.tx_frequency = r % 3 == 0 ? 0.0 : c.rx_frequency + (r % 2 ? 5.0 : 0.0);
    c.rx_tone_type = static_cast<std::int16_t>(r % 4 + 1);
    if (c.rx_tone_type > 1) c.rx_tone_code = static_cast<std::int16_t>(r % 50 + 1);
    if (c.tx_frequency > 0.0 && c.rx_tone_type > 1) {
      c.tx_tone_type = c.rx_tone_type == 2 ? 2 : static_cast<std::int16_t>(7 - c.rx_tone_type);
      c.tx_tone_code = static_cast<std::int16_t>(r % 40 + 1);
    }
    c.tx_timer = c.tx_frequency > 0.0 ? 2 : 1;
    c.alphabet = std::string(1, static_cast<char>('A' + r % 26)) + std::to_string(r % 10);
  }
  save("BIG.DAT", data);
  const Finished exported = run(dir, {"export", "BIG.DAT", "--output", "big.csv"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  const Finished imported =
      run(dir, {"import", "big.csv", "--output", "NEW.DAT", "--common", "BIG.DAT"});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out,
            "NEW.DAT: 200 channels in 9 groups, UHF, KV7700\n"
            "NEW.DAT: reference frequency 6.25 kHz\n");
  EXPECT_TRUE(dir.read("NEW.DAT") == dir.read("BIG.DAT"));
  for (const char* sub : {"export", "import"}) {
    const Finished help = run(dir, {sub, "--help"});
    EXPECT_EQ(help.status, 0);
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  }
}

TEST_F(CommandLine, FullScreenWithoutATerminalIsAUsageError) {
  const Finished f = run(dir, {});
  EXPECT_EQ(f.status, 2);
  EXPECT_EQ(f.err, "mdx4710: needs a terminal: standard input and output must be one\n");
}

// Every help text fits a terminal of 80 columns, the subcommands' too (taken from the
// program's own list, so that a new one is looked at as well).
TEST_F(CommandLine, EveryHelpLineFitsSeventyNineColumns) {
  const Finished main_help = run(dir, {"--help"});
  ASSERT_EQ(main_help.status, 0);
  std::vector<std::string> commands{""};
  std::istringstream lines(main_help.out);
  bool listing = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == "Subcommands:")
      listing = true;
    else if (line.empty())
      listing = false;
    else if (listing && line.rfind("  ", 0) == 0 && line[2] != ' ')
      commands.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  EXPECT_GE(commands.size(), 9u) << main_help.out;
  for (const std::string& command : commands) {
    const Finished help = run(dir, command.empty() ? std::vector<std::string>{"--help"}
                                                   : std::vector<std::string>{command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    std::istringstream text(help.out);
    for (std::string line; std::getline(text, line);)
      EXPECT_LE(line.size(), 79u) << command << ": " << line;
  }
}

// The program's options are taken before and after the subcommand's name alike, and refused
// by name where the subcommand has no use for them.
TEST_F(CommandLine, ProgramOptionsBeforeOrAfterTheSubcommand) {
  save("A.DAT", uhf_data());
  const std::string com1_named =
      "COM1: /nonexistent/com1 (given with --com1) is not a serial device";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"--com1", "/nonexistent/com1", "program", "A.DAT", "--yes"}, 2, com1_named},
      {{"program", "A.DAT", "--com1", "/nonexistent/com1", "--yes"}, 2, com1_named},
      {{"verify", "A.DAT", "--yes", "--com1", "/nonexistent/com1"}, 2, com1_named},
      {{"read", "B.DAT", "--yes", "--com2", "/nonexistent/com2", "--port", "COM2"},
       2,
       "COM2: /nonexistent/com2 (given with --com2) is not a serial device"},
      {{"--printer", "x.txt", "check", "A.DAT"}, 2, "mdx4710: --printer means nothing to check\n"},
      {{"check", "A.DAT", "--printer", "x.txt"}, 2, "mdx4710: --printer means nothing to check\n"},
      {{"image", "A.DAT", "--com1", "/dev/null"}, 2, "mdx4710: --com1 means nothing to image\n"},
      {{"--trace", "t.txt", "print", "A.DAT"}, 2, "mdx4710: --trace means nothing to print\n"},
      {{"--com1", "/a", "program", "A.DAT", "--com1", "/b"}, 2, "mdx4710: --com1 is given twice\n"},
  };
  for (const Case& c : cases) {
    const Finished f = run(dir, c.arguments);
    EXPECT_EQ(f.status, c.status) << c.arguments[0] << " " << c.arguments[1];
    EXPECT_NE(f.err.find(c.message), std::string::npos) << f.err;
  }
  EXPECT_FALSE(dir.exists("x.txt"));
  EXPECT_FALSE(dir.exists("t.txt"));
  EXPECT_FALSE(dir.exists("B.DAT"));

  // ports shows the --com1 device wherever the option stands.
  EXPECT_EQ(run(dir, {"--com1", "/nonexistent/com1", "ports"}).out,
            run(dir, {"ports", "--com1", "/nonexistent/com1"}).out);
  // --printer before or after print gets the listing File > Print sends.
  EXPECT_EQ(run(dir, {"--printer", "first.txt", "print", "A.DAT"}).status, 0);
  EXPECT_EQ(run(dir, {"print", "A.DAT", "--printer", "second.txt"}).status, 0);
  EXPECT_EQ(dir.read("first.txt"), listing_bytes(uhf_data()));
  EXPECT_EQ(dir.read("second.txt"), dir.read("first.txt"));
}

TEST_F(CommandLine, ReadFromTheRadioEqualsDecodingItsStream) {
  const std::string image = stream_file(uhf_data());
  // The radio starts well after the port is set up.
  Sim sim("send " + image + " --start config --delay-ms 1500 --fast --linger-ms 200");
  ASSERT_FALSE(sim.device.empty());
  const Finished f =
      run(dir, {"read", "OUT.DAT", "--port", sim.device, "--yes", "--trace", "t.txt"});
  EXPECT_EQ(f.status, 0) << f.err;
  EXPECT_EQ(run(dir, {"decode", "radio.img", "--output", "DECODED.DAT"}).status, 0);
  EXPECT_EQ(dir.read("OUT.DAT"), dir.read("DECODED.DAT"));
  EXPECT_NE(dir.read("t.txt").find(" < 60 70 80 90"), std::string::npos);
}

// The radio is switched on as soon as the port is set up: read asks for no Enter (nothing
// comes on standard input) and takes the image whole from its first byte.
TEST_F(CommandLine, ReadStartsByItselfAndKeepsWhatCameFirst) {
  const std::string image = stream_file(uhf_data());
  Sim sim("send " + image + " --start config --fast --linger-ms 200");
  ASSERT_FALSE(sim.device.empty());
  const Finished f = run(dir, {"read", "OUT.DAT", "--port", sim.device});
  EXPECT_EQ(f.status, 0) << f.err;
  EXPECT_EQ(f.err.rfind("Turn on the radio on " + sim.device +
                            " with the Monitor button held; the reading starts by itself.\n",
                        0),
            0u)
      << f.err;
  EXPECT_EQ(run(dir, {"decode", "radio.img", "--output", "DECODED.DAT"}).status, 0);
  EXPECT_EQ(dir.read("OUT.DAT"), dir.read("DECODED.DAT"));
}

// A port another program holds is refused before anything is sent or asked for.
TEST_F(CommandLine, APortInUseByAnotherProgramIsRefused) {
  save("A.DAT", uhf_data());
  Sim sim("record --idle-ms 100");
  ASSERT_FALSE(sim.device.empty());
  {
    platform::PosixSerialPort other;
    ASSERT_TRUE(other.open(sim.device).ok());
    const std::string in_use =
        sim.device + " is in use by another program. Close that program and try again.\n";
    const Finished programmed = run(dir, {"program", "A.DAT", "--port", sim.device, "--yes"});
    EXPECT_EQ(programmed.status, 2);
    EXPECT_EQ(programmed.err, "mdx4710: program: " + in_use);
    const Finished read = run(dir, {"read", "OUT.DAT", "--port", sim.device, "--yes"});
    EXPECT_EQ(read.status, 2);
    EXPECT_EQ(read.err, "mdx4710: read: " + in_use + "mdx4710: OUT.DAT: not written\n");
    EXPECT_FALSE(dir.exists("OUT.DAT"));
  }
  // Nothing was sent: the simulated radio has only the byte that ends its wait.
  sim.send_one_byte();
  EXPECT_NE(sim.finish().find("bytes: 1\n"), std::string::npos);
}

// verify names the value the radio holds otherwise; with --records the hex of the record too.
TEST_F(CommandLine, VerifyReportsTheChannelChangedInTheRadio) {
  const model::ProgrammingData data = uhf_data();
  model::ProgrammingData changed = data;
  changed.record(5).tx_frequency = 455.5;  // group 2, channel 1
  const std::string image = stream_file(changed);
  save("A.DAT", data);
  for (const bool records : {false, true}) {
    // The radio starts well after the port is set up: the reader drops stale input once the
    // port is open, and a loaded machine can take a while between the two.
    Sim sim("send " + image + " --start config --delay-ms 1500 --fast --linger-ms 200");
    ASSERT_FALSE(sim.device.empty());
    std::vector<std::string> arguments{"verify", "A.DAT", "--port", sim.device, "--yes"};
    if (records) arguments.push_back("--records");
    const Finished f = run(dir, arguments);
    EXPECT_EQ(f.status, 1) << f.err;
    if (!records) {
      EXPECT_EQ(f.out,
                "The radio differs from A.DAT (radio -> file):\n"
                "group 2 channel 1: TX Frequency 455.5000 -> 455.1250\n");
    } else {
      EXPECT_NE(f.out.find("455.1250\nRecords that differ:\n05D0 group 2, channel 1 TX record\n"),
                std::string::npos)
          << f.out;
    }
  }
}

TEST_F(CommandLine, DiffOfAFileAndACopyWithOneTxToneChangedPrintsThatLine) {
  model::ProgrammingData data = uhf_data();
  save("A.DAT", data);
  data.record(6).tx_tone_type = 2;  // group 2, channel 2
  data.record(6).tx_tone_code = 13;
  save("B.DAT", data);
  const Finished f = run(dir, {"diff", "A.DAT", "B.DAT"});
  EXPECT_EQ(f.status, 1) << f.err;
  EXPECT_EQ(f.out, "group 2 channel 2: TX tone NO TONE -> CTCSS 100.0\n");
  EXPECT_EQ(f.err, "");
  const Finished same = run(dir, {"diff", "B.DAT", "B.DAT"});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "B.DAT and B.DAT hold the same data.\n");
  EXPECT_EQ(run(dir, {"diff", "A.DAT", "NONE.DAT"}).status, 2);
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
  EXPECT_NE(f.err.find("stopped with Ctrl-C in pass 1, record "), std::string::npos) << f.err;
  EXPECT_NE(f.err.find(" bytes sent): the radio has not been programmed. Program it again.\n"),
            std::string::npos)
      << f.err;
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
  const model::ProgrammingData data = uhf_data();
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
  EXPECT_EQ(
      program_command(console, services, {}, {save("A.DAT", data), {sim.device, ""}, 2, false}),
      exit_success)
      << err.str();
  const std::string report = sim.finish();
  EXPECT_NE(report.find("bytes: 243936"), std::string::npos) << report;
  EXPECT_NE(report.find("frames: 6776 bad: 0 partial: 0"), std::string::npos) << report;
  EXPECT_NE(report.find("passes: 14 identical: 14"), std::string::npos) << report;
  EXPECT_NE(err.str().find("Programmed 2 of 2 radios"), std::string::npos);
}

// Two radios at once on two simulated ports, in real time: about four minutes. ctest runs it
// as a test of its own (label "realtime"), started first, beside all the others.
struct FleetEndToEnd : CommandLine {};

TEST_F(FleetEndToEnd, TwoRadiosOnTwoPortsAtOnceWithTheirOwnCodes) {
  model::ProgrammingData data = uhf_data();
  data.common.ani_transmit_timing = 2;
  data.record(1).ani_emergency = 2;
  save("A.DAT", data);
  Sim first("record --idle-ms 3000 --save " + dir.file("first.img"));
  Sim second("record --idle-ms 3000 --save " + dir.file("second.img"));
  ASSERT_FALSE(first.device.empty());
  ASSERT_FALSE(second.device.empty());
  const Finished f = run(dir, {"program", "A.DAT", "-p", first.device, "-p", second.device, "--yes",
                               "--ani-from", "111", "--log", "FLEET.csv"});
  EXPECT_EQ(f.status, 0) << f.err;
  EXPECT_NE(f.err.find(": 2 of 2 radios complete, 0 stopped, 0 failed; the log is FLEET.csv.\n"),
            std::string::npos)
      << f.err;
  const struct {
    Sim& sim;
    const char* code;
    const char* capture;
  } radios[] = {{first, "111", "first.img"}, {second, "112", "second.img"}};
  for (const auto& radio : radios) {
    const std::string report = radio.sim.finish();
    EXPECT_NE(report.find("bytes: 121968"), std::string::npos) << report;
    EXPECT_NE(report.find("passes: 7 identical: 7"), std::string::npos) << report;
    EXPECT_NE(report.find("result: complete programming run"), std::string::npos) << report;
    const std::string stream = std::string(radio.code) + ".bin";
    EXPECT_EQ(run(dir, {"image", "A.DAT", "--ani", radio.code, "-o", stream}).status, 0);
    EXPECT_EQ(dir.read(stream).substr(0, transfer::image_stream_bytes), dir.read(radio.capture))
        << radio.code;
  }
  const std::string log = dir.read("FLEET.csv");
  EXPECT_TRUE(
      log.starts_with("Radio,Port,ANI code,Data file,Data file SHA-256,Start,End,"
                      "Passes sent,Result\r\n"))
      << log;
  EXPECT_NE(log.find("1," + first.device + ",111,A.DAT,"), std::string::npos) << log;
  EXPECT_NE(log.find("2," + second.device + ",112,A.DAT,"), std::string::npos) << log;
  std::size_t complete = 0;
  for (std::size_t at = 0; (at = log.find(",7,complete\r\n", at)) != std::string::npos; ++at)
    ++complete;
  EXPECT_EQ(complete, 2u) << log;
}

}  // namespace
}  // namespace cli
