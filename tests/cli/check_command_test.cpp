// SPDX-License-Identifier: GPL-3.0-or-later
// The check subcommand: the step found, the channel at fault, files it cannot use.
#include "cli/check_command.h"

#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace cli {
namespace {

// Each test gets its own console whose input and output are string streams, and a scratch
// directory whose files `save` writes and returns the path of.
struct CheckCommand : ::testing::Test, cli_testing::CliFixture {};

TEST_F(CheckCommand, AFileOnTheRasterPrintsItsReferenceFrequency) {
  // `uhf_data` puts every channel on a 12.5 kHz raster, and the check reports 6.25 kHz for it.
  const std::string path = save("GOOD.DAT", uhf_data());
  EXPECT_EQ(check_command(console, path), exit_success);
  EXPECT_EQ(out.str(), path + ": reference frequency 6.25 kHz\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(CheckCommand, AnOffRasterUhfChannelIsNamedByGroupAndChannel) {
  model::ProgrammingData data = uhf_data();
  // Group 1 holds records 1 to 4, so record 7 is group 2, channel 3. Its TX is 455.0 + 0.025 × 7 =
  // 455.1750, which the message quotes.
  data.record(7).rx_frequency = 450.0025;  // group 2, channel 3
  const std::string path = save("BAD.DAT", data);
  EXPECT_EQ(check_command(console, path), exit_check_failed);
  EXPECT_EQ(out.str(), path +
                           ": group 2, channel 3 (RX 450.0025, TX 455.1750): INVALID frequency: "
                           "Common Reference Frequency cannot be found\n");
}

TEST_F(CheckCommand, VhfOffRasterFallsBackToAReferencePerChannel) {
  model::ProgrammingData data;
  data.band = model::band_vhf;
  data.record(1).rx_frequency = 150.0025;
  // Neither 150.0025 nor 150.005 sits on one shared step, so the VHF check falls back to a divider
  // per channel instead of failing.
  data.record(2).rx_frequency = 150.005;
  EXPECT_EQ(check_command(console, save("VHF.DAT", data)), exit_success);
  EXPECT_NE(out.str().find("reference frequency 2.5 kHz (a reference divider for every"),
            std::string::npos);
}

TEST_F(CheckCommand, NothingProgrammedFails) {
  // Default data programs no channel, so the check fails rather than finding a step.
  EXPECT_EQ(check_command(console, save("EMPTY.DAT", model::ProgrammingData{})), exit_check_failed);
  EXPECT_NE(out.str().find("At least one channel must be programmed"), std::string::npos);
}

TEST_F(CheckCommand, FilesThatCannotBeUsedAreNotACheckThatFailed) {
  struct Case {
    std::string bytes;
    std::string reason;
  };
  const std::string good = files::data_file_bytes(uhf_data());
  const Case cases[] = {
      {"KV7700\r\n 1 \r\n", "This is not data file of MDX4710 radio"},
      {"MDX4710\r\n 3 \r\n", "line 2 holds the band 3; it must be 1 (UHF) or 2 (VHF)"},
      {"MDX4710\r\n 1 \r\n 0 \r\n 0 \r\n 12 \r\n", "holds an impossible group layout"},
      {good.substr(0, good.size() / 2), "ends early: "},
  };
  for (const Case& c : cases) {
    // Only the error stream is cleared, so each search sees just this case's message.
    err.str("");
    dir.write("X.DAT", c.bytes);
    // An unreadable file is a usage or I/O error (status 2), kept apart from a failed check
    // (status 1).
    EXPECT_EQ(check_command(console, dir.file("X.DAT")), exit_usage_or_io) << c.reason;
    EXPECT_NE(err.str().find(dir.file("X.DAT") + ": " + c.reason), std::string::npos) << err.str();
  }
}

TEST_F(CheckCommand, AVr580FileIsChecked) {
  model::ProgrammingData data = uhf_data();
  data.radio_model = model::model_vr580;
  const std::string path = save("VR.DAT", data);
  EXPECT_EQ(check_command(console, path), exit_success);
  EXPECT_EQ(out.str(), path + ": reference frequency 6.25 kHz\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(CheckCommand, AnEmergencyChannelThatDoesNotExistIsAWarning) {
  model::ProgrammingData data = uhf_data();
  // The data has only two groups, so group 12 names nothing. That gives a warning, but the check
  // still succeeds.
  data.emergency_group = 12;
  data.emergency_record = 3;
  const std::string path = save("EMERG.DAT", data);
  EXPECT_EQ(check_command(console, path), exit_success);
  EXPECT_EQ(err.str(), "mdx4710: " + path +
                           ": warning: it names group 12, record 3 as its emergency channel. The "
                           "emergency channel it names does not exist; no channel is marked as "
                           "emergency.\n");
  EXPECT_EQ(out.str(), path + ": reference frequency 6.25 kHz\n");
}

TEST_F(CheckCommand, AMissingFileIsAnIoError) {
  EXPECT_EQ(check_command(console, dir.file("NONE.DAT")), exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: " + dir.file("NONE.DAT") + ": no such file\n");
}

}  // namespace
}  // namespace cli
