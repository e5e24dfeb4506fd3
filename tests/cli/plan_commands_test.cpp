// SPDX-License-Identifier: GPL-3.0-or-later
// export and import as subcommands: files in and out, what is told, and when nothing is
// written.
#include <gtest/gtest.h>

#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli_fixture.h"
#include "exchange/channel_plan_export.h"

namespace cli {
namespace {

struct PlanCommands : ::testing::Test, cli_testing::CliFixture {
  int import(const std::string& plan, const std::string& output, bool force = false,
             const std::string& common = "", const std::string& band = "",
             const std::string& model = "") {
    return import_command(console, {dir.file(plan), dir.file(output), band, model,
                                    common.empty() ? "" : dir.file(common), force});
  }
};

TEST_F(PlanCommands, ExportWritesThePlanToAFileOrStandardOutput) {
  const model::ProgrammingData data = uhf_data();
  const std::string path = save("A.DAT", data);
  EXPECT_EQ(export_command(console, {path, dir.file("a.csv")}), exit_success);
  EXPECT_EQ(dir.read("a.csv"), exchange::channel_plan_csv(data));
  EXPECT_EQ(export_command(console, {path, ""}), exit_success);
  EXPECT_EQ(out.str(), dir.read("a.csv"));
  EXPECT_EQ(export_command(console, {dir.file("NONE.DAT"), dir.file("b.csv")}), exit_usage_or_io);
  EXPECT_NE(err.str().find("NONE.DAT: no such file"), std::string::npos);
  EXPECT_FALSE(dir.exists("b.csv"));
}

TEST_F(PlanCommands, ImportWithTheOriginalAsCommonGivesTheOriginalBack) {
  model::ProgrammingData data = uhf_data();
  data.common.ani_code = "   ";  // as saved before any load: three blanks
  data.common.time_out_timer = 2;
  data.record(4).tx_timer = 2;
  save("A.DAT", data);
  ASSERT_EQ(export_command(console, {dir.file("A.DAT"), dir.file("a.csv")}), exit_success);
  EXPECT_EQ(import("a.csv", "B.DAT", false, "A.DAT"), exit_success) << err.str();
  EXPECT_EQ(dir.read("B.DAT"), dir.read("A.DAT"));
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(), dir.file("B.DAT") + ": 9 channels in 2 groups, UHF, KV7700\n" +
                           dir.file("B.DAT") + ": reference frequency 6.25 kHz\n");
}

TEST_F(PlanCommands, ACommonFileNamedInOtherLettersGivesTheOriginalBackToo) {
  model::ProgrammingData data = uhf_data();
  data.common.ani_code = "   ";
  save("A.DAT", data);
  ASSERT_EQ(export_command(console, {dir.file("A.DAT"), dir.file("a.csv")}), exit_success);
  EXPECT_EQ(import_command(console, {dir.file("a.csv"), dir.file("B.DAT"), "", "", "a.dat", false}),
            exit_success)
      << err.str();
  EXPECT_EQ(dir.read("B.DAT"), dir.read("A.DAT"));
}

TEST_F(PlanCommands, ValuesThatBreakTheRulesAreListedAndNothingIsWritten) {
  dir.write("p.csv", "Frequency,Name\n450.0,A\n300.0,B\n451.0,TOOLONG\n");
  EXPECT_EQ(import("p.csv", "P.DAT"), exit_usage_or_io);
  const std::string csv = dir.file("p.csv");
  EXPECT_EQ(err.str(),
            "mdx4710: " + csv +
                ": line 3, Frequency: RX frequency is out of range [402-512] MHz\n" +
                "mdx4710: " + csv +
                ": line 4, Name: \"TOOLONG\" is longer than the 3 characters the field holds\n" +
                "mdx4710: " + csv +
                ": nothing was written: correct the values above, or add --force to leave them "
                "out\n");
  EXPECT_FALSE(dir.exists("P.DAT"));
  EXPECT_EQ(out.str(), "");
}

TEST_F(PlanCommands, ForceLeavesTheValuesOutAndWrites) {
  dir.write("p.csv", "Frequency,Name\n450.0,A\n300.0,B\n451.0,TOOLONG\n");
  EXPECT_EQ(import("p.csv", "P.DAT", true), exit_success);
  EXPECT_NE(err.str().find("line 3, Frequency: RX frequency is out of range [402-512] MHz (row "
                           "left out)\n"),
            std::string::npos);
  EXPECT_NE(err.str().find("the field holds (left out)\n"), std::string::npos);
  EXPECT_NE(out.str().find("P.DAT: 2 channels in 1 group, UHF (from the frequencies), KV7700\n"),
            std::string::npos);
  EXPECT_TRUE(dir.exists("P.DAT"));
}

TEST_F(PlanCommands, AnExistingFileIsReplacedOnlyWithOverwrite) {
  dir.write("p.csv", "Frequency\n450.0\n");
  dir.write("P.DAT", "old");
  EXPECT_EQ(import("p.csv", "P.DAT", true), exit_usage_or_io);
  EXPECT_NE(err.str().find("already exists; add --overwrite to replace it"), std::string::npos);
  EXPECT_EQ(dir.read("P.DAT"), "old");
  EXPECT_EQ(
      import_command(console, {dir.file("p.csv"), dir.file("P.DAT"), "", "", "", false, true}),
      exit_success);
  EXPECT_NE(dir.read("P.DAT"), "old");
}

TEST_F(PlanCommands, TheDataCheckIsToldAsCheckTellsIt) {
  dir.write("p.csv", "Frequency\n450.0025\n450.0125\n");
  EXPECT_EQ(import("p.csv", "P.DAT"), exit_check_failed);
  EXPECT_TRUE(dir.exists("P.DAT"));
  EXPECT_NE(out.str().find("P.DAT: group 1, channel 1 (RX 450.0025, TX 450.0025): INVALID "
                           "frequency: Common "
                           "Reference Frequency cannot be found\n"),
            std::string::npos)
      << out.str();
}

TEST_F(PlanCommands, BandAndModelComeFromTheOptionsThenFromCommon) {
  model::ProgrammingData vhf;
  vhf.band = model::band_vhf;
  vhf.common.scan_resume_time = 5.5;
  save("V.DAT", vhf);
  dir.write("p.csv", "Frequency\n150.0\n");
  EXPECT_EQ(import("p.csv", "A.DAT", false, "V.DAT"), exit_success) << err.str();
  EXPECT_NE(out.str().find("A.DAT: 1 channel in 1 group, VHF, KV7700\n"), std::string::npos);
  EXPECT_NE(dir.read("A.DAT").find("\r\n 5.5 \r\n"), std::string::npos);
  EXPECT_EQ(import("p.csv", "B.DAT", false, "V.DAT", "UHF", "VR580"), exit_usage_or_io);
  EXPECT_NE(err.str().find("RX frequency is out of range [402-512] MHz"), std::string::npos);
  EXPECT_EQ(import("p.csv", "C.DAT", false, "", "", "VR580"), exit_success);
  EXPECT_EQ(dir.read("C.DAT").substr(0, 7), "VR580\r\n");
}

TEST_F(PlanCommands, APlanThatCannotBeReadWritesNothing) {
  dir.write("p.csv", "Frequency\n450.0\n150.0\n");
  EXPECT_EQ(import("p.csv", "P.DAT", true), exit_usage_or_io);
  EXPECT_NE(err.str().find("holds frequencies of both bands (UHF on line 2, VHF on line 3): a "
                           "radio has one; name it with --band\n"),
            std::string::npos);
  EXPECT_NE(err.str().find(": nothing was written\n"), std::string::npos);
  EXPECT_EQ(import("none.csv", "P.DAT"), exit_usage_or_io);
  EXPECT_NE(err.str().find("none.csv: cannot be read: "), std::string::npos);
  EXPECT_FALSE(dir.exists("P.DAT"));
}

}  // namespace
}  // namespace cli
