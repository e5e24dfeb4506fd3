// SPDX-License-Identifier: GPL-3.0-or-later
// What an import tells: each kind of change once with its count and examples, each kind of
// problem once however many rows have it.
#include "exchange/import_report.h"

#include <gtest/gtest.h>

namespace exchange {
namespace {

// Imports into an otherwise default data set of the given model and passes no band, so the band
// comes from the rows' frequencies.
PlanImport imported(const std::string& csv, int radio_model = model::model_kv7700) {
  model::ProgrammingData base;
  base.radio_model = static_cast<std::int16_t>(radio_model);
  return import_channel_plan(csv, base, std::nullopt);
}

TEST(ImportReport, EachKindOfChangeIsOneLineWithItsCountAndExamples) {
  const PlanImport plan = imported(
      "Group,Name,Frequency,Power\n"
      "1,FRS 1,462.5625,0.5W\n"
      "1,FRS 2,462.5875,2.0W\n"
      "1,FRS 11,467.6375,0.5W\n"
      "1,FRS 21,467.6500,Low\n"  // low by its label, not in watts
      "1,F-11,467.6625,5W\n"     // F11 once more, in the same group as FRS 11
      "2,F-11,467.6750,50W\n"    // another group: no repeat
      "2,x,467.6875,\n");
  // The model is passed again so that the power line can add that the KV7700 has one level. With
  // the VR580, which has the switch, that tail is left out.
  const std::vector<std::string> summary = change_summary(plan, model::model_kv7700);
  EXPECT_EQ(summary, (std::vector<std::string>{
                         "4 names shortened to 3 characters: FRS 1 -> FR1, FRS 2 -> FR2, "
                         "FRS 11 -> F11 ...",
                         "2 names without the characters a tag cannot hold: F-11 -> F11, F-11 -> "
                         "F11",
                         "1 tag used by more than one channel of a group: F11 in group 1 (lines "
                         "4, 6)",
                         "4 channels at 0.5-2.0W or marked Low set to low power; the KV7700 has "
                         "one power level and does not use the setting"}));
  // The VR580 has the switch: no word about it.
  EXPECT_EQ(change_summary(imported("Name,Frequency,Power\nA,450.0,1.0W\n", model::model_vr580),
                           model::model_vr580),
            std::vector<std::string>{"1 channel at 1.0W set to low power"});
  // Values taken as written tell nothing.
  EXPECT_EQ(change_summary(imported("Name,Frequency,Power\nabc,450.0,5.0W\n"), model::model_kv7700),
            std::vector<std::string>{});
}

// Problems group by their short kind text. The four Frequency rows become one line that lists at
// most three line numbers and then "...", followed by the first full message. A kind met only once
// is told as its own line with its full message. Problems with an empty kind group by their
// message, which then starts in lower case. The last field tells whether the whole row was dropped
// or only the value.
TEST(ImportReport, ProblemsOfOneKindAreToldTogether) {
  const std::vector<PlanProblem> problems = {
      {3, "Frequency", "300.0 MHz is outside the UHF band (402-512 MHz)",
       "outside the UHF band (402-512 MHz)", true},
      {4, "Mode", "\"AM\": the radio works in FM only (FM, NFM or Auto)", "a mode other than FM",
       true},
      {9, "Frequency", "301.0 MHz is outside the UHF band (402-512 MHz)",
       "outside the UHF band (402-512 MHz)", true},
      {10, "LockOut", "You cannot select TONE BUSY LOCK OUT while RX Tone Type is OFF", "", false},
      {12, "Frequency", "302.0 MHz is outside the UHF band (402-512 MHz)",
       "outside the UHF band (402-512 MHz)", true},
      {13, "LockOut", "You cannot select TONE BUSY LOCK OUT while RX Tone Type is OFF", "", false},
      {14, "Frequency", "303.0 MHz is outside the UHF band (402-512 MHz)",
       "outside the UHF band (402-512 MHz)", true},
  };
  // With true, dropped rows are reported as left out, and a single such row ends with "(row left
  // out)".
  EXPECT_EQ(problem_report(problems, true),
            (std::vector<std::string>{
                "4 rows left out: outside the UHF band (402-512 MHz) (lines 3, 9, 12 ...)",
                "  the first: line 3, Frequency: 300.0 MHz is outside the UHF band (402-512 MHz)",
                "line 4, Mode: \"AM\": the radio works in FM only (FM, NFM or Auto) (row left out)",
                "2 values left out: you cannot select TONE BUSY LOCK OUT while RX Tone Type is "
                "OFF (lines 10, 13)"}));
  // With false, the same grouping says "cannot be held" instead.
  EXPECT_EQ(problem_report(problems, false)[0],
            "4 rows cannot be held: outside the UHF band (402-512 MHz) (lines 3, 9, 12 ...)");
  // The single Mode problem stays at index 2 but loses its "(row left out)" tail.
  EXPECT_EQ(problem_report(problems, false)[2],
            "line 4, Mode: \"AM\": the radio works in FM only (FM, NFM or Auto)");
}

}  // namespace
}  // namespace exchange
