// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/print_command.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

#include "file_command_fixture.h"
#include "files/report_listing.h"
#include "platform/ending_signals.h"
#include "support/scoped_environment.h"

namespace {

using platform::KeyName;

class PrintCommand : public files_test::FileCommandTest {
 protected:
  void SetUp() override { app.options.printer_file = "printer.out"; }
  std::string printed() const { return testing_support::file_bytes("printer.out"); }
};

std::string expected_output(const model::ProgrammingData& data) {
  std::string out = "    \r\n";
  for (const auto& line : files::report_listing(data)) out.append(line.text).append("\r\n");
  return out;
}

TEST_F(PrintCommand, DefaultDataPrintsTheFirstPageOnly) {
  files::print_command(app);
  const std::string out = printed();
  EXPECT_EQ(out, expected_output(app.data));
  EXPECT_EQ(out.substr(0, 6), "    \r\n");
  EXPECT_NE(out.find("\r\n            Group  1 :  12  channels\r\n"), std::string::npos);
  EXPECT_EQ(out.find(", Channel"), std::string::npos);
  app.ui.refresh();
  EXPECT_FALSE(term.shows("Printing"));
}

TEST_F(PrintCommand, ALargeGroupAndACtcssTone) {
  app.data.channels_per_group[1] = 120;
  app.data.record(1).rx_frequency = 450.0;
  app.data.record(1).rx_tone_type = 2;
  app.data.record(1).rx_tone_code = 1;
  files::print_command(app);
  const std::string out = printed();
  EXPECT_NE(out.find(" 120 channels\r\n"), std::string::npos);
  EXPECT_NE(
      out.find("\r\n         RX Tone Type       : CTCSS            RX Tone       : 67.0 \r\n"),
      std::string::npos);
}

TEST_F(PrintCommand, EscStopsAtTheNextCheckPoint) {
  for (int r = 1; r <= 12; ++r) app.data.record(r).rx_frequency = 450.0;
  term.key(KeyName::escape);
  files::print_command(app);
  // The first check point is the time-out timer line: what came before it stays printed.
  EXPECT_EQ(printed(),
            "    \r\n                  ************ MDX4710U ************\r\n\r\n"
            "     Number of channels : \r\n            Group  1 :  12  channels\r\n");
  app.ui.refresh();
  EXPECT_FALSE(term.shows("Printing"));
}

TEST_F(PrintCommand, AFullDeviceIsAPrinterFault) {
  app.options.printer_file = "/dev/full";
  files::print_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("Printer fault"));
}

TEST_F(PrintCommand, NoLpIsAPrinterFault) {
  app.options.printer_file.clear();
  {
    const testing_support::ScopedEnvironment path("PATH",
                                                  dir.path().string());  // a folder without lp
    files::print_command(app);
    EXPECT_TRUE(term.ran_out());
  }
  EXPECT_TRUE(term.shows("Printer fault"));
  EXPECT_FALSE(term.shows("Checking")) << "the wait window is closed before the message";
}

// A stand-in `lp` first on PATH for one test.
class StandInLp {
 public:
  StandInLp(const std::string& dir, const std::string& script)
      : path_("PATH", dir + ":/bin:/usr/bin") {
    testing_support::put_file(dir + "/lp", "#!/bin/sh\n" + script);
    ::chmod((dir + "/lp").c_str(), 0755);
  }

 private:
  testing_support::ScopedEnvironment path_;
};

TEST_F(PrintCommand, AJobLpRefusesIsAPrinterFault) {
  platform::ignore_write_signals();
  app.options.printer_file.clear();
  StandInLp lp(dir.path().string(), "cat > /dev/null\nexit 1\n");
  files::print_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("Printer fault"));
}

// An lp that hangs: while the command waits for it, whether for room in the pipe (a listing
// larger than a pipe holds) or for lp to end, Esc ends printing at once, ends lp and reaps
// it, and is no printer fault.
TEST_F(PrintCommand, EscWhileLpHangsEndsPrintingAndLp) {
  platform::ignore_write_signals();
  app.options.printer_file.clear();
  StandInLp lp(dir.path().string(), "exec sleep 60\n");
  for (const int channels : {12, 200}) {
    app.data.group_count = 2;
    app.data.channels_per_group[1] = static_cast<std::int16_t>(channels / 2);
    app.data.channels_per_group[2] = static_cast<std::int16_t>(channels / 2);
    for (int r = 1; r <= channels; ++r) app.data.record(r).rx_frequency = 450.0 + 0.0125 * r;
    term.key_while_waiting(KeyName::escape);
    files::print_command(app);
    app.ui.refresh();
    EXPECT_FALSE(term.shows("Printing")) << channels;
    EXPECT_FALSE(term.shows("Printer fault")) << channels;
    // lp has been reaped: no child is left, running or a zombie.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << channels;
    EXPECT_EQ(errno, ECHILD);
  }
}

}  // namespace
