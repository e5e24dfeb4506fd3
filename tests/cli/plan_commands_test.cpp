// SPDX-License-Identifier: GPL-3.0-or-later
// export and import as subcommands: files in and out, what is told, and when nothing is
// written.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli_fixture.h"
#include "exchange/channel_plan_export.h"

namespace cli {
namespace {

// The helper takes names inside the fixture's directory. An empty common stays empty, so no common
// file is used; otherwise common becomes a path in that directory. Band and model are passed
// through as text.
struct PlanCommands : ::testing::Test, cli_testing::CliFixture {
  int import(const std::string& plan, const std::string& output, bool force = false,
             const std::string& common = "", const std::string& band = "",
             const std::string& model = "", bool verbose = false) {
    ImportArguments arguments;
    arguments.plan = dir.file(plan);
    arguments.output = dir.file(output);
    arguments.band = band;
    arguments.model = model;
    arguments.common = common.empty() ? "" : dir.file(common);
    arguments.force = force;
    arguments.verbose = verbose;
    return import_command(console, arguments);
  }
};

// The exported file must equal channel_plan_csv of the same data, and an empty output path sends
// the same text to standard output. A missing input file stops the command before b.csv is
// created.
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

// The common fields set here are not in the plan, so they can only come back from A.DAT given as
// the common file. The result must be byte-identical, with no warnings and only the two summary
// lines.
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

// The common file is named "a.dat", a bare name in lower case, and it is still resolved to A.DAT.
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

// A receive-only TSQL row and a Mode Auto row the radio holds; 446.00625 MHz and 300 MHz it
// cannot.
const char* const mixed_plan =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,Power\n"
    "1,Listen 1,462.5625,off,0.0,TSQL,88.5,100.0,NFM,0.5W\n"
    "2,Ops,451.0250,,0.0,,88.5,88.5,Auto,5.0W\n"
    "3,PMR 1,446.00625,,0.0,,88.5,88.5,NFM,0.5W\n"
    "4,Air,300.000000,,0.0,,88.5,88.5,FM,\n";

TEST_F(PlanCommands, ValuesThatBreakTheRulesAreListedAndNothingIsWritten) {
  dir.write("p.csv", mixed_plan);
  EXPECT_EQ(import("p.csv", "P.DAT"), exit_usage_or_io);
  const std::string csv = dir.file("p.csv");
  EXPECT_EQ(err.str(),
            "mdx4710: " + csv +
                ": line 4, Frequency: 446.00625 MHz needs a fifth decimal; this radio sets "
                "channels in 100 Hz steps\n" +
                "mdx4710: " + csv +
                ": line 5, Frequency: 300.000000 MHz is outside the UHF band (402-512 MHz)\n" +
                "mdx4710: " + csv +
                ": nothing was written: correct the values above, or add --force to leave them "
                "out\n");
  EXPECT_FALSE(dir.exists("P.DAT"));
  EXPECT_EQ(out.str(), "");
}

// With force, each fault is tagged "(row left out)" and the two rows that remain are written. Band
// comes from the frequencies, "Listen 1" is shortened to LI1, and 0.5W is noted as low power.
TEST_F(PlanCommands, ForceLeavesTheValuesOutAndWrites) {
  dir.write("p.csv", mixed_plan);
  EXPECT_EQ(import("p.csv", "P.DAT", true), exit_success) << err.str();
  const std::string csv = dir.file("p.csv");
  EXPECT_EQ(err.str(),
            "mdx4710: " + csv +
                ": line 4, Frequency: 446.00625 MHz needs a fifth decimal; this radio sets "
                "channels in 100 Hz steps (row left out)\n" +
                "mdx4710: " + csv +
                ": line 5, Frequency: 300.000000 MHz is outside the UHF band (402-512 MHz) (row "
                "left out)\n");
  const std::string dat = dir.file("P.DAT");
  EXPECT_EQ(out.str(), dat + ": 2 channels in 1 group, UHF (from the frequencies), KV7700\n" + dat +
                           ": 1 name shortened to 3 characters: Listen 1 -> LI1\n" + dat +
                           ": 1 channel at 0.5W set to low power; the KV7700 has one power level "
                           "and does not use the setting\n" +
                           dat + ": reference frequency 6.25 kHz\n");
}

// Both rows are left out, so nothing is written whether force is off or on. A plan with only a
// header line is refused in the same way.
TEST_F(PlanCommands, APlanOfWhichNoChannelRemainsWritesNothing) {
  dir.write("p.csv", "Name,Frequency\nPMR 1,446.00625\nPMR 2,446.01875\n");
  for (const bool force : {false, true}) {
    EXPECT_EQ(import("p.csv", "P.DAT", force), exit_usage_or_io);
    EXPECT_NE(err.str().find("2 rows cannot be held: needs a fifth decimal; this radio sets "
                             "channels in 100 Hz steps (lines 2, 3)\n"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(": no channel remains without the rows above: nothing was written\n"),
              std::string::npos);
    EXPECT_FALSE(dir.exists("P.DAT"));
  }
  dir.write("h.csv", "Location,Name,Frequency\n");
  EXPECT_EQ(import("h.csv", "P.DAT"), exit_usage_or_io);
  EXPECT_NE(err.str().find("h.csv: holds no channel: nothing was written\n"), std::string::npos);
  EXPECT_FALSE(dir.exists("P.DAT"));
}

// Five rows with the same fault are told in one summary line that shows the first three line
// numbers, plus the first row in full.
TEST_F(PlanCommands, ManyRowsWithOneFaultAreToldOnceAndVerboseTellsEach) {
  std::string plan = "Frequency,Name\n450.0,A\n";
  for (int i = 0; i < 5; ++i) plan += "300.0,B\n";
  dir.write("p.csv", plan);
  EXPECT_EQ(import("p.csv", "P.DAT", true), exit_success);
  const std::string csv = dir.file("p.csv");
  EXPECT_EQ(err.str(), "mdx4710: " + csv +
                           ": 5 rows left out: outside the UHF band (402-512 MHz) (lines 3, 4, 5 "
                           "...)\n" +
                           "mdx4710: " + csv +
                           ":   the first: line 3, Frequency: 300.0 MHz is outside the UHF band "
                           "(402-512 MHz)\n");
  err.str("");
  out.str("");
  // The last argument turns on verbose. Each of the five rows left out gets its own line on err,
  // and each kept row is described on standard output.
  EXPECT_EQ(import("p.csv", "Q.DAT", true, "", "", "", true), exit_success);
  const std::string told = err.str();
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 5);
  EXPECT_NE(err.str().find("line 7, Frequency: 300.0 MHz is outside the UHF band (402-512 MHz) "
                           "(row left out)\n"),
            std::string::npos);
  EXPECT_NE(out.str().find(csv + ": line 2: group 1 channel 1, RX 450.000000, TX 450.000000, "
                                 "tag \"A\" (A), high power\n"),
            std::string::npos)
      << out.str();
}

// The existing P.DAT is checked first. The out-of-band 300.0 row is never reported, because only
// the "already exists" message is printed.
TEST_F(PlanCommands, AnExistingFileIsReplacedOnlyWithOverwrite) {
  dir.write("p.csv", "Frequency\n450.0\n300.0\n");
  dir.write("P.DAT", "old");
  EXPECT_EQ(import("p.csv", "P.DAT", true), exit_usage_or_io);
  // Refused before the plan is read: its problems are not told for nothing.
  EXPECT_EQ(err.str(),
            "mdx4710: " + dir.file("P.DAT") + ": already exists; add --overwrite to replace it\n");
  EXPECT_EQ(dir.read("P.DAT"), "old");
  EXPECT_EQ(import_command(console, {dir.file("p.csv"), dir.file("P.DAT"), "", "", "", true, true}),
            exit_success);
  EXPECT_NE(dir.read("P.DAT"), "old");
}

// The file is written and only then checked: P.DAT exists although the status is
// exit_check_failed. The check's findings go to standard output.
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

// With V.DAT as the common file, band (VHF), model and scan_resume_time 5.5 carry over. A --band
// of UHF overrides it, which puts 150.0 out of band. A model given alone (VR580) becomes the
// file's first line.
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
  EXPECT_NE(err.str().find("150.0 MHz is outside the UHF band (402-512 MHz)"), std::string::npos);
  EXPECT_EQ(import("p.csv", "C.DAT", false, "", "", "VR580"), exit_success);
  EXPECT_EQ(dir.read("C.DAT").substr(0, 7), "VR580\r\n");
}

// A plan mixing bands is refused even with force and asks for --band. A plan file that is missing
// cannot be read. Neither case writes P.DAT.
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
