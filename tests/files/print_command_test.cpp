#include "files/print_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "file_command_fixture.h"
#include "files/report_listing.h"

namespace {

using platform::KeyName;
using testing_support::ScriptExhausted;

class PrintCommand : public files_test::FileCommandTest {
 protected:
  void SetUp() override { app.options.printer_file = "printer.out"; }
  std::string printed() const { return testing_support::file_bytes("printer.out"); }
};

std::string expected_output(const model::ProgrammingData& data) {
  std::string out = "    \r\n";
  for (const auto& line : files::report_listing(data)) out += line.text + "\r\n";
  return out;
}

TEST_F(PrintCommand, DefaultDataPrintsTheFirstPageOnly) {
  files::print_command(app);
  const std::string out = printed();
  EXPECT_EQ(out, expected_output(app.data));
  EXPECT_EQ(out.substr(0, 6), "    \r\n");
  EXPECT_NE(out.find("\r\n            Group  1 :  12  channels\r\n"), std::string::npos);
  EXPECT_EQ(out.find(", Channel"), std::string::npos);
  EXPECT_EQ(app.state.io_error, 0);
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
  EXPECT_THROW(files::print_command(app), ScriptExhausted);
  EXPECT_TRUE(term.shows("Printer fault"));
  EXPECT_EQ(app.state.io_error, 1);
}

TEST_F(PrintCommand, NoLpIsAPrinterFault) {
  app.options.printer_file.clear();
  const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", dir.path().c_str(), 1);  // a folder without lp
  EXPECT_THROW(files::print_command(app), ScriptExhausted);
  setenv("PATH", old_path.c_str(), 1);
  EXPECT_TRUE(term.shows("Printer fault"));
  EXPECT_FALSE(term.shows("Checking")) << "the wait window is closed before the message";
  EXPECT_EQ(app.state.io_error, 1);
}

}  // namespace
