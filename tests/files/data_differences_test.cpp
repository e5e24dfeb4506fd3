// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/data_differences.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using model::ProgrammingData;

// Two groups (4 and 5 channels) of UHF channels; channel 3 of group 1 has a CTCSS tone,
// channel 4 of group 2 is the emergency channel, and every switch of the common data that
// opens a window or a row is on.
ProgrammingData base() {
  // Records run straight through the groups: with 4 and 5 channels, records 1 to 4 are group 1 and
  // records 5 to 9 are group 2. So record 5 is group 2 channel 1 and record 8 is group 2 channel
  // 4, the emergency channel set below.
  ProgrammingData d;
  d.group_count = 2;
  d.channels_per_group[1] = 4;
  d.channels_per_group[2] = 5;
  // Each frequency comes from the record number, so an expected line can be checked by hand.
  // Record 5 gets RX 450.0 + 0.0125 * 5 = 450.0625, the value the first case shows.
  for (int r = 1; r <= 9; ++r) {
    d.record(r).rx_frequency = 450.0 + 0.0125 * r;
    d.record(r).tx_frequency = 455.0 + 0.025 * r;
  }
  // Type 2 with code 20 is what the expectations print as CTCSS 127.3. Both directions carry the
  // tone, so a change on either side starts from CTCSS.
  d.record(3).rx_tone_type = 2;
  d.record(3).rx_tone_code = 20;
  d.record(3).tx_tone_type = 2;
  d.record(3).tx_tone_code = 20;
  // The emergency channel needs three things: the group/record pair, ANI/Emergency 3 (printed
  // EMERGENCY) on that record, and a code. Without them, the emergency-code cases would be hidden
  // values and give no line.
  d.emergency_group = 2;
  d.emergency_record = 8;
  d.record(8).ani_emergency = 3;
  d.record(8).emergency_code = "123";
  // Value 2 is the on state of each switch. The cases set 1 to turn a switch off and expect "ON ->
  // OFF".
  d.common.battery_save = 2;
  d.common.time_out_timer = 2;
  d.common.ani_transmit_timing = 2;
  d.common.ani_code = "45";
  d.common.dual_watch_pause = 2;
  return d;
}

// The two names given here are the ones the "only in A.DAT" and "only in B.DAT" lines quote.
std::vector<std::string> lines(const ProgrammingData& a, const ProgrammingData& b) {
  return files::data_differences(a, b, {"A.DAT", "B.DAT"});
}

struct Case {
  const char* what;
  // Applied to a fresh copy of base() to make side B; side A is always an untouched base().
  std::function<void(ProgrammingData&)> change;  // turns A into B
  std::vector<std::string> expected;
};

// Each case starts from the same A and makes one change, so each expected list holds exactly the
// lines that change produces, in order.
TEST(DataDifferences, EachKindOfValueInTheWindowsWords) {
  const std::vector<Case> cases = {
      {"frequency",
       [](ProgrammingData& d) { d.record(5).rx_frequency = 451.0; },
       {"group 2 channel 1: RX Frequency 450.0625 -> 451.0000"}},
      {"no transmit frequency",
       [](ProgrammingData& d) { d.record(2).tx_frequency = 0.0; },
       {"group 1 channel 2: TX Frequency 455.0500 -> 000.0000"}},
      {"CTCSS tone",
       [](ProgrammingData& d) { d.record(3).tx_tone_code = 13; },
       {"group 1 channel 3: TX tone CTCSS 127.3 -> CTCSS 100.0"}},
      {"tone type and DCS code",
       [](ProgrammingData& d) {
         // Code 1 under type 3 is expected as DCS INVERT 023. The tone code is printed through the
         // list its type selects, not as a raw number.
         d.record(1).rx_tone_type = 3;
         d.record(1).rx_tone_code = 1;
       },
       {"group 1 channel 1: RX tone NO TONE -> DCS INVERT 023"}},
      {"DCS inversion",
       [](ProgrammingData& d) {
         // Type 4 with code 104 is expected as DCS NONINVERT 754. Types 3 and 4 differ only in the
         // inversion word.
         d.record(3).rx_tone_type = 4;
         d.record(3).rx_tone_code = 104;
       },
       {"group 1 channel 3: RX tone CTCSS 127.3 -> DCS NONINVERT 754"}},
      {"a code outside its list",
       [](ProgrammingData& d) { d.record(3).rx_tone_code = 60; },
       {"group 1 channel 3: RX tone CTCSS 127.3 -> CTCSS code 60"}},
      {"switches and lists",
       [](ProgrammingData& d) {
         // Four changes on one record give four lines in field order, each showing the value's
         // list word rather than its number.
         d.record(9).tx_timer = 2;
         d.record(9).lockout = 3;
         d.record(9).priority = 2;
         d.record(9).tx_low_power = 2;
       },
       {"group 2 channel 5: TX Timer OFF -> ON",
        "group 2 channel 5: LockOut OFF -> TONE BUSY LOCK OUT",
        "group 2 channel 5: Priority OFF -> PRIORITY 1",
        "group 2 channel 5: TX Low Power OFF -> ON"}},
      {"tag",
       [](ProgrammingData& d) { d.record(4).alphabet = "AB"; },
       {"group 1 channel 4: Alphabet \"\" -> \"AB\""}},
      {"emergency channel",
       [](ProgrammingData& d) {
         // Moving the designation gives two lines: one for the pair, and one for the ANI/Emergency
         // field of the new record.
         d.emergency_record = 6;
         d.record(6).ani_emergency = 3;
         d.record(6).emergency_code = "123";
       },
       {"emergency channel: group 2 channel 4 -> group 2 channel 2",
        "group 2 channel 2: ANI/Emergency OFF -> EMERGENCY"}},
      {"emergency code",
       [](ProgrammingData& d) { d.record(8).emergency_code = "911"; },
       {"group 2 channel 4: Emergency Code \"123\" -> \"911\""}},
      {"common data with units",
       [](ProgrammingData& d) {
         // Each common value is printed with its own unit and section prefix. Reals keep one
         // decimal when they are exact tenths: 0.5 stays 0.5 and 3.0 stays 3.0.
         d.common.battery_save_on_time = 900;
         d.common.tx_time_out_time = 1.5;
         d.common.tx_inhibit_time = 8;
         d.common.scan_resume_time = 3.0;
         d.common.first_delay = 600;
         d.common.ani_code = "12*";
         d.common.pri_ch_delay_time = 0.6;
       },
       {"common data, battery save: ON Time 800 -> 900 msec.",
        "common data, time out timer: TX Time Out Time 0.5 -> 1.5 min.",
        "common data, time out timer: TX Inhibit Time 6 -> 8 sec.",
        "common data: Scan Resume Time 2.4 -> 3.0 sec.",
        "common data, DTMF: First Delay 500 -> 600 msec.",
        "common data, DTMF: ANI code \"45\" -> \"12*\"",
        "common data: PRI CH Delay Time 10.0 -> 0.6 sec."}},
      {"common lists",
       [](ProgrammingData& d) {
         d.common.auto_ptt = 2;
         d.common.ani_transmit_timing = 4;
       },
       {"common data, DTMF: Auto PTT DISABLE -> ENABLE",
        "common data, DTMF: ANI Transmit Timing PTT ON -> PTT ON/OFF"}},
      {"a switch turned off is its own line only",
       [](ProgrammingData& d) {
         // Each switch turns off together with a value behind it, yet only the switch's own line
         // appears. Values behind a closed switch are never compared.
         d.common.battery_save = 1;
         d.common.battery_save_on_time = 900;
         d.common.time_out_timer = 1;
         d.common.tx_time_out_time = 1.5;
         d.common.dtmf = 1;
         d.common.first_delay = 600;
         d.common.dual_watch_pause = 1;
         d.common.pri_ch_delay_time = 0.6;
         // Going from 3 to 2 is EMERGENCY -> ANI. The emergency code behind it drops out of the
         // comparison, so it gives no line of its own.
         d.record(8).ani_emergency = 2;
       },
       {"common data: Battery Save Timer ON -> OFF", "common data: Time Out Timer ON -> OFF",
        "common data: DTMF ON -> OFF", "common data: Dual Watch Pause Busy CH. -> PRI. CH.",
        "group 2 channel 4: ANI/Emergency EMERGENCY -> ANI"}},
      {"the ANI code row closed",
       [](ProgrammingData& d) {
         // Timing 1 (ANI OFF) closes the ANI code row, so emptying the code adds no line.
         d.common.ani_transmit_timing = 1;
         d.common.ani_code = "";
       },
       {"common data, DTMF: ANI Transmit Timing PTT ON -> ANI OFF"}},
      {"a value off the tenths shows all its digits",
       [](ProgrammingData& d) { d.common.scan_resume_time = 2.45; },
       {"common data: Scan Resume Time 2.4 -> 2.45 sec."}},
      {"band and model",
       [](ProgrammingData& d) {
         // Model and band changes each get a line of their own.
         d.radio_model = model::model_vr580;
         d.band = model::band_vhf;
       },
       {"radio model: KV7700 -> VR580", "Freq.Band: UHF -> VHF"}},
      {"a group grows by a programmed channel",
       [](ProgrammingData& d) {
         // Group 2 grows to 6 channels, so its sixth channel is record 4 + 6 = 10. Only a record
         // with data in it gets an "only in" line.
         d.channels_per_group[2] = 6;
         d.record(10).rx_frequency = 451.5;
       },
       {"group layout: group 2 has 5 -> 6 channels",
        "group 2 channel 6: only in B.DAT (RX Frequency 451.5000)"}},
      {"a group grows by an empty channel",
       [](ProgrammingData& d) { d.channels_per_group[2] = 6; },
       {"group layout: group 2 has 5 -> 6 channels"}},
      {"a group comes",
       [](ProgrammingData& d) { d.group_count = 3; },
       {"group layout: 2 -> 3 groups", "group layout: group 3 only in B.DAT (12 channels)"}},
      {"a group goes with its channels",
       [](ProgrammingData& d) { d.group_count = 1; },
       {"group layout: 2 -> 1 groups", "group layout: group 2 only in A.DAT (5 channels)",
        "emergency channel: group 2 channel 4 -> record 8 (beyond the last group)",
        "group 2 channel 1: only in A.DAT (RX Frequency 450.0625)",
        "group 2 channel 2: only in A.DAT (RX Frequency 450.0750)",
        "group 2 channel 3: only in A.DAT (RX Frequency 450.0875)",
        "group 2 channel 4: only in A.DAT (RX Frequency 450.1000)",
        "group 2 channel 5: only in A.DAT (RX Frequency 450.1125)"}},
      {"a channel cleared",
       [](ProgrammingData& d) { model::clear_record(d.record(2)); },
       {"group 1 channel 2: only in A.DAT (RX Frequency 450.0250)"}},
      {"what no window shows is no difference",
       [](ProgrammingData& d) {
         // These five changes touch only values no window shows, so the case expects no lines at
         // all.
         d.record(1).rx_tone_code = 7;        // behind NO TONE
         d.record(1).emergency_code = "999";  // ANI/Emergency is OFF
         d.record(20).alphabet = "XYZ";       // beyond the layout
         d.channels_per_group[5] = 30;        // a group not in use
         d.record(1).alphabet = "   ";        // blanks are an empty tag
       },
       {}},
  };
  // Calling base() afresh for each side keeps one case's change from carrying into the next.
  for (const Case& c : cases) {
    ProgrammingData b = base();
    c.change(b);
    EXPECT_EQ(lines(base(), b), c.expected) << c.what;
  }
}

// A switch that is off on both sides hides everything behind it. Changes there, and a changed
// emergency code on a record whose ANI/Emergency is 1, give no line.
TEST(DataDifferences, ValuesBehindASwitchThatIsOffOnBothSidesAreNone) {
  ProgrammingData a = base();
  a.common.battery_save = 1;
  a.common.time_out_timer = 1;
  a.common.dtmf = 1;
  a.common.dual_watch_pause = 1;
  a.record(8).ani_emergency = 1;
  ProgrammingData b = a;
  b.common.battery_save_resume_time = 20;
  b.common.tx_inhibit_time = 30;
  b.common.dtmf_tone_on = 600;
  b.common.ani_code = "999";
  b.common.pri_ch_delay_time = 5.0;
  b.record(8).emergency_code = "911";
  EXPECT_EQ(lines(a, b), std::vector<std::string>{});
}

// Lines come in a fixed order: band, group layout, common data, then channels by group and
// channel, whatever order the changes were made in. The given names replace A.DAT and B.DAT.
TEST(DataDifferences, ComeInTheOrderOfTheWindowsWithTheNamesGiven) {
  ProgrammingData b = base();
  // Record 6 is group 2 channel 2 under the 4/5 layout.
  b.record(6).tx_tone_type = 2;
  b.record(6).tx_tone_code = 13;
  b.record(1).alphabet = "K1";
  b.common.scan_resume_time = 3.0;
  b.channels_per_group[2] = 6;
  // Record 10 falls inside the layout only because group 2 now has 6 channels. Its line therefore
  // comes after the layout line.
  b.record(10).rx_frequency = 451.5;
  b.band = model::band_vhf;
  EXPECT_EQ(files::data_differences(base(), b, {"the radio", "the file"}),
            (std::vector<std::string>{
                "Freq.Band: UHF -> VHF",
                "group layout: group 2 has 5 -> 6 channels",
                "common data: Scan Resume Time 2.4 -> 3.0 sec.",
                "group 1 channel 1: Alphabet \"\" -> \"K1\"",
                "group 2 channel 2: TX tone NO TONE -> CTCSS 100.0",
                "group 2 channel 6: only in the file (RX Frequency 451.5000)",
            }));
}

}  // namespace
