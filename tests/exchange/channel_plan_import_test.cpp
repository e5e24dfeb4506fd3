// SPDX-License-Identifier: GPL-3.0-or-later
// Channel plans read into a data set: columns in any order, the group layout, and every
// value checked with the channel editor's rules, named by line and column when it breaks one.
#include "exchange/channel_plan_import.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/shared_messages.h"

namespace exchange {
namespace {

std::vector<std::string> problem_lines(const PlanImport& plan) {
  std::vector<std::string> lines;
  for (const PlanProblem& p : plan.problems)
    lines.push_back(std::to_string(p.line) + " " + p.column + ": " + p.message +
                    (p.whole_row ? " (row)" : ""));
  return lines;
}

// Leaving the band unset makes the import guess it from the frequencies; the base defaults to an
// empty data set.
PlanImport import(const std::string& csv, std::optional<int> band = std::nullopt,
                  const model::ProgrammingData& base = {}) {
  return import_channel_plan(csv, base, band);
}

// Rows of `count` UHF channels 12.5 kHz apart, one line each after the header.
std::string numbered_rows(int count) {
  std::string csv = "Frequency\n";
  char text[16];
  for (int i = 1; i <= count; ++i) {
    // Row i holds 450.0 + 0.0125 * i, so row 1 is 450.0125 and row 200 is 452.5000; four decimals
    // keep each value exact on the 12.5 kHz raster.
    std::snprintf(text, sizeof text, "%.4f\n", 450.0 + 0.0125 * i);
    csv += text;
  }
  return csv;
}

TEST(ChannelPlanImport, AHandWrittenSheetBecomesTheChannelsItDescribes) {
  // LF line ends, columns in an order of their own, a comment with a comma, CTCSS 88.5 sent
  // only, a DCS 023 pair sent normal and received reversed, a spreadsheet's "23".
  const std::string csv =
      "Name,Frequency,Tone,rToneFreq,Duplex,Offset,Comment,DtcsCode,DtcsPolarity\n"
      "GT1,446.1000,Tone,88.5,+,5,\"Gate, north\",,\n"
      "gt2,446.2,DTCS,,,,\"yard\",23,NR\n"
      ",446.3,,,off,,,,\n";
  const PlanImport plan = import(csv);
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(problem_lines(plan), std::vector<std::string>{});
  // No band was given, so it is guessed, here UHF from the 446 MHz rows.
  EXPECT_TRUE(plan.band_guessed);
  EXPECT_EQ(plan.channels, 3);
  const model::ProgrammingData& d = *plan.data;
  EXPECT_EQ(d.band, model::band_uhf);
  EXPECT_EQ(d.group_count, 1);
  EXPECT_EQ(d.channels_per_group[1], 3);

  model::ChannelRecord one;
  one.rx_frequency = 446.1;
  // Duplex "+" with Offset 5 gives TX 446.1 + 5 = 451.1 MHz.
  one.tx_frequency = 451.1;
  one.tx_tone_type = 2;
  // Tone with rToneFreq 88.5 sets only the TX tone (type 2, code 9); the RX tone stays at its
  // default.
  one.tx_tone_code = 9;
  one.alphabet = "GT1";
  EXPECT_EQ(d.record(1), one);

  model::ChannelRecord two;
  two.rx_frequency = 446.2;
  // An empty Duplex makes TX equal RX; the lower-case name is stored upper-cased.
  two.tx_frequency = 446.2;
  two.tx_tone_type = 4;  // N: DCS NONINVERT
  two.rx_tone_type = 3;  // R: DCS INVERT
  two.alphabet = "GT2";
  EXPECT_EQ(d.record(2), two);

  model::ChannelRecord three;
  three.rx_frequency = 446.3;
  // Duplex off leaves TX at its default, so the record equals one holding only the RX frequency.
  EXPECT_EQ(d.record(3), three);
}

TEST(ChannelPlanImport, ARowOutOfTheBandIsNamedWithItsValueAndTheBand) {
  const PlanImport plan = import("Frequency,Name\n450.0,A\n300.0,B\n");
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(problem_lines(plan),
            std::vector<std::string>{
                "3 Frequency: 300.0 MHz is outside the UHF band (402-512 MHz) (row)"});
  EXPECT_EQ(plan.channels, 1);
  const PlanImport vhf = import("Frequency\n150.0\n300.0\n");
  EXPECT_EQ(vhf.band, model::band_vhf);
  EXPECT_EQ(problem_lines(vhf),
            std::vector<std::string>{
                "3 Frequency: 300.0 MHz is outside the VHF band (138-175 MHz) (row)"});
}

TEST(ChannelPlanImport, TheBandComesFromTheFrequenciesUnlessGiven) {
  const PlanImport mixed = import("Frequency\n450.0\n\n150.0\n");
  EXPECT_FALSE(mixed.data);
  EXPECT_EQ(problem_lines(mixed),
            std::vector<std::string>{"0 : holds frequencies of both bands (UHF on line 2, VHF on "
                                     "line 4): a radio has one; name it with --band"});
  // A given band is not guessed: the UHF row is dropped as out of band, yet a data set is still
  // built from the rest.
  const PlanImport given = import("Frequency\n450.0\n150.0\n", model::band_vhf);
  ASSERT_TRUE(given.data);
  EXPECT_FALSE(given.band_guessed);
  EXPECT_EQ(given.data->band, model::band_vhf);
  EXPECT_EQ(problem_lines(given),
            std::vector<std::string>{
                "2 Frequency: 450.0 MHz is outside the VHF band (138-175 MHz) (row)"});
}

// The radio model and common data come from the base; its channel layout, records and emergency
// channel are replaced by the plan's.
TEST(ChannelPlanImport, WhatTheBaseHoldsStaysButItsChannels) {
  model::ProgrammingData base;
  base.radio_model = model::model_vr580;
  base.common.ani_code = "4711";
  base.common.scan_resume_time = 3.5;
  base.group_count = 4;
  base.channels_per_group = {0, 20, 20, 20, 20, 0, 0, 0, 0, 7};
  base.record(30).rx_frequency = 440.0;
  base.emergency_group = 3;
  base.emergency_record = 45;
  const PlanImport plan = import("Frequency\n450.0\n", std::nullopt, base);
  ASSERT_TRUE(plan.data);
  const model::ProgrammingData& d = *plan.data;
  EXPECT_EQ(d.radio_model, model::model_vr580);
  EXPECT_EQ(d.common, base.common);
  EXPECT_EQ(d.group_count, 1);
  // Only group 1 is rewritten to its one channel; the counts past group_count keep what the base
  // held.
  EXPECT_EQ(d.channels_per_group, (std::array<std::int16_t, 10>{0, 1, 20, 20, 20, 0, 0, 0, 0, 7}));
  EXPECT_TRUE(d.record(30).empty());
  EXPECT_EQ(d.emergency_record, 0);
}

// The number of generated rows and the channel counts expected for groups 1 up to group_count.
struct FillCase {
  int rows;
  std::vector<int> groups;
};

TEST(ChannelPlanImport, WithoutAGroupColumnRowsFillGroupsOf99) {
  // Zero rows still give one group of 12 channels; more than 99 rows spill into further groups, so
  // 200 rows become 99, 99 and 2.
  const FillCase cases[] = {{0, {12}},      {5, {5}},        {99, {99}},
                            {100, {99, 1}}, {150, {99, 51}}, {200, {99, 99, 2}}};
  for (const FillCase& c : cases) {
    const PlanImport plan = import(numbered_rows(c.rows));
    ASSERT_TRUE(plan.data) << c.rows;
    EXPECT_EQ(plan.channels, c.rows);
    std::vector<int> groups;
    for (int g = 1; g <= plan.data->group_count; ++g)
      groups.push_back(plan.data->channels_per_group[static_cast<std::size_t>(g)]);
    EXPECT_EQ(groups, c.groups) << c.rows;
    if (c.rows > 0) {
      // Records are numbered straight across the groups, so the last row lands in record number
      // rows, whatever group holds it.
      EXPECT_EQ(plan.data->record(c.rows).rx_frequency, 450.0 + 0.0125 * c.rows) << c.rows;
    }
  }
}

TEST(ChannelPlanImport, RowsPast200AreRefused) {
  const PlanImport plan = import(numbered_rows(202));
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(problem_lines(plan),
            (std::vector<std::string>{
                "202 : the radio holds 200 channels: this row would be channel 201 (row)",
                "203 : the radio holds 200 channels: this row would be channel 202 (row)"}));
  EXPECT_EQ(plan.channels, 200);
}

TEST(ChannelPlanImport, RowsWithoutAFrequencyAreSkipped) {
  // An empty frequency and a frequency of 0 both skip their rows with no problem, and Location
  // does not place a channel: Z becomes record 1.
  const PlanImport plan = import("Location,Frequency,Name\n0,,X\n1,0,Y\n2,450.0,Z\n");
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(plan.channels, 1);
  // Tags are stored padded, so the test compares them trimmed.
  EXPECT_EQ(plan.data->record(1).alphabet.trimmed(), "Z");
}

TEST(ChannelPlanImport, TheGroupColumnPlacesChannelsAndSizesGroups) {
  const std::string csv =
      "Group,Channel,Frequency\n"
      "2,20,450.0\n"    // group 2 gets 20 channels, as many as its highest channel
      "1,,450.1\n"      // the lowest free channel of group 1
      "1,1,450.2\n"     // named: channel 1
      "3,15,\n"         // an empty channel that sizes group 3
      "2,20,450.3\n"    // taken
      "10,1,450.4\n"    // no such group
      "1,100,450.5\n";  // no such channel
  const PlanImport plan = import(csv);
  ASSERT_TRUE(plan.data);
  const model::ProgrammingData& d = *plan.data;
  // Group 3 has no programmed channel but exists, sized 15 by its empty row.
  EXPECT_EQ(d.group_count, 3);
  EXPECT_EQ(d.channels_per_group[1], 2);
  EXPECT_EQ(d.channels_per_group[2], 20);
  EXPECT_EQ(d.channels_per_group[3], 15);
  EXPECT_EQ(d.record(1).rx_frequency, 450.2);
  EXPECT_EQ(d.record(2).rx_frequency, 450.1);
  // Group 2 channel 20 is record 22: the 2 channels of group 1 plus 20.
  EXPECT_EQ(d.record(22).rx_frequency, 450.0);
  EXPECT_EQ(plan.channels, 3);
  EXPECT_EQ(
      problem_lines(plan),
      (std::vector<std::string>{"6 Channel: group 2 channel 20 is also on line 2 (row)",
                                "7 Group: \"10\" is not a group (1 to 9) (row)",
                                "8 Channel: \"100\" is not a channel number (1 to 99) (row)"}));
}

TEST(ChannelPlanImport, AGroupNoRowNamesHas12Channels) {
  // Groups 1 and 2 have no row and take 12 channels each, while group 3 is sized 1, so its channel
  // is record 12 + 12 + 1 = 25.
  const PlanImport plan = import("Group,Frequency\n3,450.0\n");
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(plan.data->group_count, 3);
  EXPECT_EQ(plan.data->channels_per_group[1], 12);
  EXPECT_EQ(plan.data->channels_per_group[3], 1);
  EXPECT_EQ(plan.data->record(25).rx_frequency, 450.0);
}

TEST(ChannelPlanImport, GroupsOfMoreThan200ChannelsCannotBeImported) {
  // 99 + 99 + 12 = 210 channels exceed the radio's 200, so no data set is built; the last problem
  // carries the editor's message.
  const PlanImport plan = import("Group,Channel,Frequency\n1,99,450.0\n2,99,450.1\n3,12,\n");
  EXPECT_FALSE(plan.data);
  ASSERT_FALSE(plan.problems.empty());
  EXPECT_EQ(
      plan.problems.back().message,
      "its groups hold 210 channels: Total channels in all groups must not be greater than 200 "
      "channels");
}

TEST(ChannelPlanImport, TextThatIsNoChannelPlanIsRefused) {
  EXPECT_EQ(problem_lines(import("Frequency,Name\n450.0,\"open\n")),
            std::vector<std::string>{"2 : a quoted field is not closed"});
  // Only the prefix is checked; "Freq" is not taken as the Frequency column.
  EXPECT_EQ(problem_lines(import("Freq,Name\n450.0,A\n"))[0].substr(0, 29),
            "1 : has no Frequency column: ");
  EXPECT_EQ(problem_lines(import("")),
            std::vector<std::string>{"0 : holds no rows: the first line names the columns"});
  // Column names match without regard to case, so "name" repeats "Name" and is named in the
  // problem as written.
  EXPECT_EQ(problem_lines(import("Name,Frequency,name\n")),
            std::vector<std::string>{"1 name: names a column twice"});
}

// One rule check: a label for the failure output, the header line, one data row, and the exact
// problem lines expected in order.
struct RuleCase {
  const char* what;
  std::string header;
  std::string row;  // the row, on line 2
  std::vector<std::string> problems;
};

// Common data with the time-out timer ON and ANI sent at PTT ON with a code.
model::ProgrammingData base_with_timers_and_ani() {
  // Time-out timer ON and ANI at PTT ON with a code, so that TX timers and ANI on a channel pass
  // the common-data checks.
  model::ProgrammingData base;
  base.common.time_out_timer = 2;
  base.common.ani_transmit_timing = 2;
  base.common.ani_code = "123";
  return base;
}

TEST(ChannelPlanImport, EveryValueIsCheckedWithTheEditorsRules) {
  // In the first two cases only the TX frequency fails, and the TX tone and timer are dropped with
  // it without a whole-row mark; a failing RX frequency drops the row and stops the rest of it
  // being checked.
  const RuleCase cases[] = {
      {"TX out of band, then its tone and timer have no TX",
       "Frequency,Duplex,Offset,Tone,rToneFreq,TxTimer",
       "450.0,+,100,Tone,88.5,ON",
       {"2 Offset: the TX frequency 550.0000 MHz is outside the UHF band (402-512 MHz)",
        "2 Tone: left out with the TX frequency", "2 TxTimer: left out with the TX frequency"}},
      {"a split without a TX frequency: the TX tone goes with it",
       "Frequency,Duplex,Offset,Tone,rToneFreq",
       "450.0,split,0,Tone,88.5",
       {"2 Offset: an offset of 0 MHz leaves no TX frequency",
        "2 Tone: left out with the TX frequency"}},
      {"values past the named columns",
       "Frequency,Name",
       "450.0,A,Yard, north gate",
       {"2 : holds 2 values past the columns the first line names: a value with a comma needs "
        "double quotes (row)"}},
      {"an RX frequency out of the band: the rest of the row is not read",
       "Frequency,Name",
       "300.0,ABCD",
       {"2 Frequency: 300.0 MHz is outside the UHF band (402-512 MHz) (row)"}},
      {"TX inhibit timer without TX timer",
       "Frequency,TxInhibitTimer",
       "450.0,ON",
       {"2 TxInhibitTimer: You cannot select TX INH timer while TX Timer is OFF"}},
      {"tone busy lockout without an RX tone",
       "Frequency,Tone,rToneFreq,LockOut",
       "450.0,Tone,88.5,tone busy lock out",
       {"2 LockOut: You cannot select TONE BUSY LOCK OUT while RX Tone Type is OFF"}},
      {"a code letter past D",
       "Frequency,Emergency,AniEmergency,EmergencyCode",
       "450.0,YES,EMERGENCY,12E",
       {"2 EmergencyCode: \"12E\" holds characters other than 0-9, A-D, * and #",
        "2 AniEmergency: Please enter the EMERGENCY code"}},
      {"EMERGENCY off the emergency channel",
       "Frequency,AniEmergency,EmergencyCode",
       "450.0,EMERGENCY,123",
       {"2 AniEmergency: EMERGENCY is for the emergency channel (Emergency YES) only",
        "2 EmergencyCode: only the emergency channel (Emergency YES) sends a code"}},
      {"a value off its list",
       "Frequency,LockOut,Priority,Emergency",
       "450.0,LOCKED,PRIORITY 3,MAYBE",
       {"2 LockOut: \"LOCKED\" is not OFF, BUSY LOCK OUT or TONE BUSY LOCK OUT",
        "2 Priority: \"PRIORITY 3\" is not OFF, PRIORITY 1 or PRIORITY 2",
        "2 Emergency: \"MAYBE\" is not NO or YES"}},
      {"finer than 100 Hz",
       "Frequency",
       "446.00625",
       {"2 Frequency: 446.00625 MHz needs a fifth decimal; this radio sets channels in 100 Hz "
        "steps (row)"}},
      {"not FM",
       "Frequency,Mode",
       "450.0,AM",
       {"2 Mode: \"AM\": the radio works in FM only (FM, NFM or Auto) (row)"}},
      {"not a number",
       "Frequency",
       "4S0.0",
       {"2 Frequency: \"4S0.0\" is not a frequency in MHz (row)"}},
      {"a duplex CHIRP does not have",
       "Frequency,Duplex",
       "450.0,x",
       {"2 Duplex: \"x\" is not a duplex (empty, +, -, split or off)"}},
      {"an offset below 0 MHz",
       "Frequency,Duplex,Offset",
       "450.0,-,460",
       {"2 Offset: an offset of 460 MHz leaves no TX frequency"}},
      {"a power that is none",
       "Frequency,Power",
       "450.0,strong",
       {"2 Power: \"strong\" is not a power (such as 5.0W, 0.5W, High or Low)"}},
      {"DTCS takes its code from DtcsCode alone",
       "Frequency,Tone,DtcsCode,RxDtcsCode",
       "450.0,DTCS,,023",
       {"2 DtcsCode: no DCS code given"}},
      {"a reverse squelch",
       "Frequency,Tone,DtcsCode",
       "450.0,DTCS-R,023",
       {"2 Tone: DTCS-R (reverse squelch) cannot be held: the radio's squelch opens only on its "
        "tone or code"}},
  };
  for (const RuleCase& c : cases) {
    // Every case runs on the base with timers and ANI on, so the only problems are those of the
    // rule under test.
    const PlanImport plan =
        import(c.header + "\n" + c.row + "\n", std::nullopt, base_with_timers_and_ani());
    // Problems are compared in the order the import reports them.
    EXPECT_EQ(problem_lines(plan), c.problems) << c.what;
  }
}

TEST(ChannelPlanImport, TheCommonDataDecideWhatTheTimersAndAniMayBe) {
  // With an empty base the common timer and ANI are off, so both channel values break the editor's
  // rules.
  const std::string csv = "Frequency,TxTimer,AniEmergency\n450.0,ON,ANI\n";
  EXPECT_EQ(problem_lines(import(csv)),
            (std::vector<std::string>{
                "2 TxTimer: You cannot select TX timer for this channel if Time Out Timer in "
                "Common Data is OFF",
                "2 AniEmergency: You cannot select ANI while ANI in DTMF is OFF"}));
  model::ProgrammingData base = base_with_timers_and_ani();
  // A code of only spaces counts as no ANI code.
  base.common.ani_code = "  ";
  EXPECT_EQ(problem_lines(import(csv, std::nullopt, base)),
            std::vector<std::string>{"2 AniEmergency: Please enter the ANI code in the Common "
                                     "Data menu before select ANI"});
  EXPECT_EQ(problem_lines(import(csv, std::nullopt, base_with_timers_and_ani())),
            std::vector<std::string>{});
}

TEST(ChannelPlanImport, ValuesThatBreakARuleAreLeftOutOfTheChannel) {
  // Offset 100 puts TX at 550 MHz outside UHF, so TX, tone and TX timer are left out while RX and
  // the Low power (stored as 2) stay.
  const PlanImport plan = import(
      "Frequency,Duplex,Offset,Tone,rToneFreq,TxTimer,Power\n450.0,+,100,Tone,88.5,ON,Low\n");
  ASSERT_TRUE(plan.data);
  model::ChannelRecord expected;
  expected.rx_frequency = 450.0;
  expected.tx_low_power = 2;
  EXPECT_EQ(plan.data->record(1), expected);
  EXPECT_EQ(plan.problems.size(), 3u);
}

TEST(ChannelPlanImport, OneEmergencyChannelAndOnePriorityOfEachKindPerGroup) {
  const std::string csv =
      "Group,Frequency,Priority,Emergency,AniEmergency,EmergencyCode\n"
      "1,450.0,PRIORITY 1,YES,EMERGENCY,12*#\n"
      "1,450.1,PRIORITY 1,YES,,\n"
      "1,450.2,PRIORITY 2,,,\n"
      "2,450.3,PRIORITY 1,,,\n";
  const PlanImport plan = import(csv);
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(problem_lines(plan),
            (std::vector<std::string>{
                "3 Emergency: line 2 is the emergency channel: there is only one",
                "3 Priority: PRIORITY 1 of group 1 is on line 2: a group has one"}));
  const model::ProgrammingData& d = *plan.data;
  EXPECT_EQ(d.emergency_group, 1);
  EXPECT_EQ(d.emergency_record, 1);
  EXPECT_EQ(d.record(1).emergency_code.trimmed(), "12*#");
  EXPECT_EQ(d.record(1).ani_emergency, 3);
  EXPECT_EQ(d.record(2).priority, 1);
  EXPECT_EQ(d.record(3).priority, 3);
  EXPECT_EQ(d.record(4).priority, 2);  // group 1 holds the three channels its rows name
}

// Published plans say things in CHIRP's words that the radio holds in its own.
TEST(ChannelPlanImport, APublishedFrsGmrsPlanImportsWithoutAProblem) {
  // As CHIRP saves its stock FRS/GMRS configuration: power in watts, names longer than a tag,
  // Location from 1, an unused DVCODE column, CR LF line ends.
  const std::string csv =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
      "1,FRS 1,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,2.0W,,,,,,\r\n"
      "8,FRS 8,467.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,0.5W,,,,,,\r\n"
      "12,FRS 12,467.662500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,0.5W,,,,,,\r\n"
      "15,GMRS 15,462.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,50W,,,,,,\r\n"
      "23,GMRS RPT 15,467.550000,+,5.000000,TSQL,88.5,141.3,023,NN,023,Tone->Tone,FM,25.00,,50W,"
      "Repeater input,,,,,\r\n";
  // The band is given as UHF, so the repeater input at 472.55 MHz is checked against UHF alone.
  const PlanImport plan = import(csv, model::band_uhf);
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(problem_lines(plan), std::vector<std::string>{});
  EXPECT_EQ(plan.channels, 5);
  const model::ProgrammingData& d = *plan.data;
  // Names longer than a tag are shortened to three characters, so both GMRS 15 rows end up with
  // G15.
  const char* tags[] = {"FR1", "FR8", "F12", "G15", "G15"};
  // Power in watts: the 2.0W and 0.5W rows set Low power ON (2), the 50W rows leave it OFF (1).
  const std::int16_t low[] = {2, 2, 2, 1, 1};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(d.record(r).alphabet.trimmed(), tags[r - 1]) << r;
    EXPECT_EQ(d.record(r).tx_low_power, low[r - 1]) << r;
  }
  // TSQL is CHIRP's cToneFreq both ways (141.3 Hz is tone 23 of the radio's list).
  EXPECT_EQ(d.record(5).tx_frequency, 472.55);
  EXPECT_EQ(d.record(5).rx_tone_type, 2);
  EXPECT_EQ(d.record(5).rx_tone_code, 23);
  EXPECT_EQ(d.record(5).tx_tone_code, 23);
}

TEST(ChannelPlanImport, ARowWithDuplexOffOnlyReceivesWithItsSquelch) {
  const std::string csv =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode\n"
      "1,WX1,462.400000,off,0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone\n"
      "2,WX2,462.425000,off,0.000000,DTCS,88.5,88.5,754,NR,023,Tone->Tone\n"
      "3,WX3,462.450000,off,0.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone\n"
      "4,WX4,462.475000,off,0.600000,Cross,88.5,88.5,023,NN,025,Tone->DTCS\n";
  const PlanImport plan = import(csv);
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(problem_lines(plan), std::vector<std::string>{});
  const model::ProgrammingData& d = *plan.data;
  // Expected RX tone type and code: TSQL at cToneFreq 100.0 as tone 13; DTCS 754 with NR as the
  // inverted code 104; Tone, being TX only, as none; Tone->DTCS RxDtcsCode 025 as non-inverted
  // code 2.
  const std::pair<std::int16_t, std::int16_t> rx_tones[] = {{2, 13}, {3, 104}, {1, 1}, {4, 2}};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(d.record(r).tx_frequency, 0.0) << r;
    EXPECT_EQ(d.record(r).tx_tone_type, 1) << r;
    EXPECT_EQ(std::make_pair(d.record(r).rx_tone_type, d.record(r).rx_tone_code), rx_tones[r - 1])
        << r;
  }
}

TEST(ChannelPlanImport, FmInAnyOfCHIRPsWordsIsTakenAndOtherModesAreNot) {
  // FM, NFM and Auto are taken without regard to case, and an empty Mode too; each other mode
  // drops its row, leaving 4 channels.
  const std::string csv =
      "Frequency,Mode\n450.0,FM\n450.1,nfm\n450.2,Auto\n450.3,\n"
      "450.4,DMR\n450.5,DV\n450.6,USB\n450.7,AM\n";
  const PlanImport plan = import(csv);
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(plan.channels, 4);
  EXPECT_EQ(problem_lines(plan),
            (std::vector<std::string>{
                "6 Mode: \"DMR\": the radio works in FM only (FM, NFM or Auto) (row)",
                "7 Mode: \"DV\": the radio works in FM only (FM, NFM or Auto) (row)",
                "8 Mode: \"USB\": the radio works in FM only (FM, NFM or Auto) (row)",
                "9 Mode: \"AM\": the radio works in FM only (FM, NFM or Auto) (row)"}));
}

TEST(ChannelPlanImport, RowsOfOneLocationAreAllKeptAndTheLineEndsOfAnySystemRead) {
  // Each pass uses one line end throughout; the UTF-8 byte-order mark before the header is
  // skipped.
  for (const char* end : {"\r\n", "\n", "\r"}) {
    const std::string csv = std::string("\xEF\xBB\xBFLocation,Name,Frequency") + end +
                            "0,S\xFC"
                            "d 1,450.0" +
                            end + "0,Nord 1,450.1" + end + ",,450.2" + end;
    const PlanImport plan = import(csv);
    ASSERT_TRUE(plan.data) << end;
    EXPECT_EQ(problem_lines(plan), std::vector<std::string>{}) << end;
    ASSERT_EQ(plan.channels, 3) << end;
    // The tag keeps only the characters it can hold, so the Latin-1 letter is left out of it.
    EXPECT_EQ(plan.data->record(1).alphabet.trimmed(), "SD1");
    EXPECT_EQ(plan.placed[0].channel.name,
              "S\xC3\xBC"
              "d 1");  // Latin-1 read as such
    EXPECT_EQ(plan.data->record(2).alphabet.trimmed(), "NO1");
    EXPECT_EQ(plan.placed[2].channel.line, 4);
  }
}

TEST(ChannelPlanImport, TheLayoutColumnGivesEveryGroupItsCount) {
  // Group 2 has no programmed channel, group 3 more than 99.
  const std::string csv =
      "Group,Channel,Layout,Frequency\n"
      "1,12,12/0/150,450.0\n"
      "3,150,12/0/150,450.1\n"
      "3,,12/0/150,450.2\n";
  const PlanImport plan = import(csv);
  ASSERT_TRUE(plan.data);
  EXPECT_EQ(problem_lines(plan), std::vector<std::string>{});
  const model::ProgrammingData& d = *plan.data;
  EXPECT_EQ(d.group_count, 3);
  EXPECT_EQ(d.channels_per_group[1], 12);
  EXPECT_EQ(d.channels_per_group[2], 0);
  EXPECT_EQ(d.channels_per_group[3], 150);
  EXPECT_EQ(d.record(12).rx_frequency, 450.0);
  EXPECT_EQ(d.record(13).rx_frequency, 450.2);  // the lowest free channel of group 3
  // Group 3 channel 150 is record 12 + 0 + 150 = 162.
  EXPECT_EQ(d.record(162).rx_frequency, 450.1);

  // Without Group columns the rows fill the layout's channels in order.
  const PlanImport filled = import("Layout,Frequency\n0/2,450.0\n0/2,450.1\n0/2,450.2\n");
  ASSERT_TRUE(filled.data);
  EXPECT_EQ(filled.data->channels_per_group[1], 0);
  EXPECT_EQ(filled.data->record(2).rx_frequency, 450.1);
  EXPECT_EQ(problem_lines(filled),
            std::vector<std::string>{
                "4 : the layout 0/2 holds 2 channels: this row would be channel 3 (row)"});
}

TEST(ChannelPlanImport, ALayoutThatIsNoneOrThatRowsDisagreeOnIsAProblemOfThePlan) {
  // A count that is no number, 150 + 51 = 201 channels, ten groups and two differing layouts all
  // stop the import.
  const std::pair<const char*, const char*> cases[] = {
      {"Layout,Frequency\n12/x,450.0\n",
       "2 Layout: \"12/x\" is not a layout: the channel counts of 1 to 9 groups separated by "
       "\"/\", 200 channels in all at most (such as 12/30/5)"},
      {"Layout,Frequency\n150/51,450.0\n", "2 Layout: \"150/51\" is not a layout: "},
      {"Layout,Frequency\n1/1/1/1/1/1/1/1/1/1,450.0\n", "2 Layout: \"1/1/1/1/1/1/1/1/1/1\" is "},
      {"Layout,Frequency\n12/12,450.0\n12/13,450.1\n",
       "3 Layout: \"12/13\" differs from the layout on line 2 (\"12/12\"): a plan has one"},
  };
  for (const auto& [csv, problem] : cases) {
    const PlanImport plan = import(csv);
    EXPECT_FALSE(plan.data) << csv;
    ASSERT_EQ(problem_lines(plan).size(), 1u) << csv;
    // rfind with position 0 checks only that the problem begins with the expected text.
    EXPECT_EQ(problem_lines(plan)[0].rfind(problem, 0), 0u) << problem_lines(plan)[0];
  }
  // A named channel outside a valid layout drops only its row, so the data set is still built.
  const PlanImport outside = import("Group,Channel,Layout,Frequency\n2,13,12/12,450.0\n");
  ASSERT_TRUE(outside.data);
  EXPECT_EQ(
      problem_lines(outside),
      std::vector<std::string>{"2 Channel: group 2 channel 13 is outside the layout 12/12 (row)"});
}

}  // namespace
}  // namespace exchange
