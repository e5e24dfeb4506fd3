// SPDX-License-Identifier: GPL-3.0-or-later
// A data set written as a channel plan: CHIRP's header and columns, then the program's own.
#include "exchange/channel_plan_export.h"

#include <gtest/gtest.h>

#include "exchange/csv_table.h"

namespace exchange {
namespace {

// The exact header expected: CHIRP's columns from Location to DVCODE, then the program's own from
// Group to Emergency, ending in CR LF like every line the export writes.
const char* const header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE,"
    "Group,Channel,Layout,TxTimer,TxInhibitTimer,LockOut,Priority,AniEmergency,EmergencyCode,"
    "Emergency\r\n";

// Splits the export into lines without their ends, expecting each line, the last included, to end
// in CR LF as the export writes them.
std::vector<std::string> lines_of(const std::string& csv) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < csv.size();) {
    const std::size_t end = csv.find("\r\n", start);
    lines.push_back(csv.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The layout is 12 and 13 channels, so record 1 is group 1 channel 1, record 14 is group 2 channel
// 2 (12 + 2) and record 15 is group 2 channel 3, as the expected Group and Channel columns show.
model::ProgrammingData two_groups() {
  model::ProgrammingData data;
  data.group_count = 2;
  data.channels_per_group[1] = 12;
  data.channels_per_group[2] = 13;
  // The common time-out timer is set so that the channel's TX timer of 2 is written as ON.
  data.common.time_out_timer = 2;
  model::ChannelRecord& a = data.record(1);
  a.rx_frequency = 450.0125;
  a.tx_frequency = 455.0125;
  // TX tone type 2 with code 9 is expected as Tone at 88.5 Hz.
  a.tx_tone_type = 2;
  a.tx_tone_code = 9;
  a.alphabet = "AB";
  // Low power 2 (ON) is expected as 1.0W; record 14 keeps the default and is expected as 5.0W.
  a.tx_low_power = 2;
  a.tx_timer = 2;
  a.priority = 2;
  model::ChannelRecord& b = data.record(14);
  b.rx_frequency = 460.5;
  // A TX frequency of 0 makes a receive-only channel: Duplex off and an offset of 0.000000.
  b.tx_frequency = 0.0;
  b.rx_tone_type = 3;
  b.rx_tone_code = 1;
  b.lockout = 3;
  b.ani_emergency = 3;
  b.emergency_code = "123#";
  // Marks record 14 of group 2 as the emergency channel, so its row ends in Emergency YES.
  data.emergency_group = 2;
  data.emergency_record = 14;
  model::ChannelRecord& c = data.record(15);
  c.rx_frequency = 470.0;
  // TX 0.5 MHz below RX is expected as Duplex "-" with offset 0.500000.
  c.tx_frequency = 469.5;
  return data;
}

TEST(ChannelPlanExport, ChirpsColumnsComeFirstThenTheProgramsOwn) {
  const std::string csv = channel_plan_csv(two_groups());
  EXPECT_EQ(csv.substr(0, std::string(header).size()), header);
}

TEST(ChannelPlanExport, EveryProgrammedChannelIsARowThatNamesItsPlaceAndTheLayout) {
  const std::vector<std::string> lines = lines_of(channel_plan_csv(two_groups()));
  // One header line plus one row for each of the three programmed records; the empty records in
  // between give no row.
  ASSERT_EQ(lines.size(), 1u + 3u);
  // Power in watts: TX Low Power ON is 1.0W, OFF 5.0W.
  EXPECT_EQ(lines[1],
            "1,AB,450.012500,+,5.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,1.0W,,,,,,"
            "1,1,12/13,ON,OFF,OFF,PRIORITY 1,OFF,,NO");
  // A channel that only receives: Duplex off, the received code as CHIRP's cross mode ->DTCS.
  EXPECT_EQ(lines[2],
            "14,,460.500000,off,0.000000,Cross,88.5,88.5,023,NR,023,->DTCS,NFM,12.50,,5.0W,,,,,,"
            "2,2,12/13,OFF,OFF,TONE BUSY LOCK OUT,OFF,EMERGENCY,123#,YES");
  EXPECT_EQ(lines[3].substr(0, 33), "15,,470.000000,-,0.500000,,88.5,8");
}

TEST(ChannelPlanExport, ADataSetWithoutAProgrammedChannelIsTheHeaderAlone) {
  // A default data set has no programmed channel, so the whole output equals the header, CR LF
  // included.
  EXPECT_EQ(channel_plan_csv(model::ProgrammingData{}), header);
}

TEST(ChannelPlanExport, ModeIsFmOnlyForA25KilohertzPlan) {
  model::ProgrammingData data;
  // 450.025 and 456.05 both lie on a 25 kHz raster, giving FM with a 25.00 step.
  data.record(1).rx_frequency = 450.025;
  data.record(2).rx_frequency = 451.0;
  data.record(2).tx_frequency = 456.05;
  EXPECT_EQ(plan_mode(data), "FM");
  EXPECT_EQ(plan_step(data), "25.00");
  // 452.0125 lies on 12.5 kHz but not 25 kHz, which turns the plan to NFM with 12.50.
  data.record(3).rx_frequency = 452.0125;
  EXPECT_EQ(plan_mode(data), "NFM");
  EXPECT_EQ(plan_step(data), "12.50");
  data.record(3).rx_frequency = 452.0005;
  EXPECT_EQ(plan_step(data), "5.00");  // on no raster: CHIRP's usual step
  data.record(3).rx_frequency = 0.0;
  data.record(3).tx_frequency = 452.0005;  // the TX of an empty channel is not looked at
  EXPECT_EQ(plan_mode(data), "FM");
}

TEST(ChannelPlanExport, FrequenciesHaveSixDecimalsAndTheOffsetIsExact) {
  model::ProgrammingData data;
  data.record(1).rx_frequency = 146.52;
  data.record(1).tx_frequency = 146.52;
  // 449.99375 minus 444.99375 must print as exactly 5.000000 and Duplex "-", not as a value a
  // floating-point subtraction could leave just off 5.
  data.record(2).rx_frequency = 449.99375;
  data.record(2).tx_frequency = 444.99375;
  const std::vector<std::string> lines = lines_of(channel_plan_csv(data));
  // Equal RX and TX frequencies give an empty Duplex and a zero offset.
  EXPECT_EQ(lines[1].substr(0, 25), "1,,146.520000,,0.000000,,");
  EXPECT_EQ(lines[2].substr(0, 26), "2,,449.993750,-,5.000000,,");
}

TEST(ChannelPlanExport, ANameThatNeedsQuotesIsQuoted) {
  model::ProgrammingData data;
  data.record(1).rx_frequency = 450.0;
  data.record(1).alphabet = "A,B";  // no editor makes it; a file may hold it
  // records[0] is the header, so records[1] is the first channel row and fields[1] its Name read
  // back unquoted.
  const CsvTable table = read_csv(channel_plan_csv(data));
  EXPECT_EQ(table.records[1].fields[1], "A,B");
}

}  // namespace
}  // namespace exchange
