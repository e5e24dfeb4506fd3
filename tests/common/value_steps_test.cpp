// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping rules of the common data values: wrapping, the one-decimal grid, tone ladders.
#include "common/value_steps.h"

#include <gtest/gtest.h>

namespace common {
namespace {

constexpr auto up = StepDirection::up;
constexpr auto down = StepDirection::down;

// The scan resume grid steps by 0.2, so 2.4 plus 38 steps is exactly 10.0, the top of the range.
// Exact equality means repeated steps must not drift off the one-decimal value. One more step up
// wraps to the bottom, 0.2.
TEST(ValueSteps, ThirtyEightPressesFromDefaultScanResumeReachExactlyTen) {
  double value = 2.4;
  for (int i = 0; i < 38; ++i) value = step_value(value, up, scan_resume_time_rule);
  EXPECT_EQ(value, 10.0);
  EXPECT_EQ(step_value(value, up, scan_resume_time_rule), 0.2);
}

// The PRI CH delay runs from 0.2 to 25 in steps of 0.2, which is 125 values. So 125 presses down
// make a full turn back to 10.0, and 48 presses up give 10 + 9.6 = 19.6.
TEST(ValueSteps, EveryTenthsValueStaysOnTheGridAllTheWayRound) {
  // A full turn down and a full turn up of the PRI CH delay land on the same exact values
  // that one decimal literals give.
  double value = 10.0;
  for (int i = 0; i < 125; ++i) value = step_value(value, down, pri_ch_delay_time_rule);
  EXPECT_EQ(value, 10.0);
  for (int i = 0; i < 48; ++i) value = step_value(value, up, pri_ch_delay_time_rule);
  EXPECT_EQ(value, 19.6);
}

// One row of the table; `what` labels the row in a failure message.
struct StepCase {
  const char* what;
  // Points at one of the rule objects declared in value_steps.h.
  const StepRule* rule;
  double value;
  StepDirection direction;
  double expected;
};

// Has no body of its own; it only lets TEST_P take StepCase rows.
class StepValueTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepValueTable, GivesTheNextValue) {
  const StepCase& c = GetParam();
  // The label is streamed so that a failure names the row that broke.
  EXPECT_EQ(step_value(c.value, c.direction, *c.rule), c.expected) << c.what;
}

// Each range is tried at both ends for wrapping. Values outside a range, such as scan resume 12 or
// 0 read from a file, are also tried. Scan resume 2.43 gives 2.6, the same as 2.4 stepped up.
INSTANTIATE_TEST_SUITE_P(
    Ranges, StepValueTable,
    ::testing::Values(
        StepCase{"scan resume 0.2 -", &scan_resume_time_rule, 0.2, down, 10.0},
        StepCase{"scan resume 10 +", &scan_resume_time_rule, 10.0, up, 0.2},
        StepCase{"scan resume 2.4 -", &scan_resume_time_rule, 2.4, down, 2.2},
        StepCase{"scan resume 12 from a file +", &scan_resume_time_rule, 12.0, up, 0.2},
        StepCase{"scan resume 12 from a file -", &scan_resume_time_rule, 12.0, down, 0.2},
        StepCase{"scan resume 0 +", &scan_resume_time_rule, 0.0, up, 0.2},
        StepCase{"scan resume 0 -", &scan_resume_time_rule, 0.0, down, 10.0},
        StepCase{"scan resume off the grid", &scan_resume_time_rule, 2.43, up, 2.6},
        StepCase{"pri ch delay 0.2 -", &pri_ch_delay_time_rule, 0.2, down, 25.0},
        StepCase{"pri ch delay 25 +", &pri_ch_delay_time_rule, 25.0, up, 0.2},
        StepCase{"pri ch delay 24.8 +", &pri_ch_delay_time_rule, 24.8, up, 25.0},
        StepCase{"on time 50 -", &battery_save_on_time_rule, 50, down, 2000},
        StepCase{"on time 2100 +", &battery_save_on_time_rule, 2100, up, 50},
        StepCase{"on time 2100 -", &battery_save_on_time_rule, 2100, down, 50},
        StepCase{"on time 30 -", &battery_save_on_time_rule, 30, down, 2000},
        StepCase{"off time 200 -", &battery_save_off_time_rule, 200, down, 2000},
        StepCase{"off time 2000 +", &battery_save_off_time_rule, 2000, up, 200},
        StepCase{"resume 500 +", &battery_save_resume_time_rule, 500, up, 2},
        StepCase{"resume 2 -", &battery_save_resume_time_rule, 2, down, 500},
        StepCase{"inhibit 500 +", &tx_inhibit_time_rule, 500, up, 2},
        StepCase{"inhibit 2 -", &tx_inhibit_time_rule, 2, down, 500},
        StepCase{"time out 8.5 +", &tx_time_out_time_rule, 8.5, up, 0.5},
        StepCase{"time out 0.5 -", &tx_time_out_time_rule, 0.5, down, 8.5},
        StepCase{"time out 0.5 +", &tx_time_out_time_rule, 0.5, up, 1.0},
        // 0.45 - 0.5 is below 0 but 0.9 - 0.5 = 0.4 is not below the threshold.
        StepCase{"time out 0.9 from a file -", &tx_time_out_time_rule, 0.9, down, 0.4},
        StepCase{"first delay 2550 +", &first_delay_rule, 2550, up, 50},
        StepCase{"first delay 50 -", &first_delay_rule, 50, down, 2550},
        StepCase{"ani timing 1 -", &ani_transmit_timing_rule, 1, down, 4},
        StepCase{"ani timing 4 +", &ani_transmit_timing_rule, 4, up, 1}));

// Tone On walks 80, 160, 300, 600, 1200 and wraps. Tone Off has an extra lowest rung, 40.
TEST(ToneLadders, WalkTheLevelsBothWaysAndWrap) {
  int on = 80;
  const int on_levels[] = {160, 300, 600, 1200, 80};
  for (int level : on_levels) {
    on = step_tone_on(on, up);
    EXPECT_EQ(on, level);
  }
  const int on_down[] = {1200, 600, 300, 160, 80};
  for (int level : on_down) {
    on = step_tone_on(on, down);
    EXPECT_EQ(on, level);
  }
  int off = 1200;
  const int off_levels[] = {40, 80, 160, 300, 600, 1200};
  for (int level : off_levels) {
    off = step_tone_off(off, up);
    EXPECT_EQ(off, level);
  }
  // Below 40 the Tone Off ladder wraps to its top.
  EXPECT_EQ(step_tone_off(40, down), 1200);
  EXPECT_EQ(step_tone_off(300, down), 160);
}

// `changed` is the tone just set and `partner` is the other tone before the change.
struct PairCase {
  int changed;
  int partner;
  int expected_partner;
};

// The rows keep a Tone Off that equals the new Tone On or sits one rung below it. Any other Tone
// Off is moved one rung below, so Tone On 1200 with Tone Off 80 gives 600.
TEST(ToneLadders, ToneOffFollowsANewToneOn) {
  const PairCase cases[] = {{80, 80, 80},    {80, 160, 40},   {160, 80, 80},   {160, 40, 80},
                            {160, 300, 80},  {300, 160, 160}, {300, 600, 160}, {300, 300, 300},
                            {600, 160, 300}, {600, 600, 600}, {1200, 80, 600}, {1200, 1200, 1200}};
  for (const PairCase& c : cases)
    EXPECT_EQ(tone_off_matching(c.changed, c.partner), c.expected_partner)
        << "tone on " << c.changed << ", tone off " << c.partner;
}

// The same pairing seen from Tone Off: Tone On is kept when it equals Tone Off or is one rung
// above it, and is otherwise set equal. Tone Off 40 has no equal on the Tone On ladder, so a Tone
// On of 160 drops to 80.
TEST(ToneLadders, ToneOnFollowsANewToneOff) {
  const PairCase cases[] = {{40, 80, 80},     {40, 160, 80},   {80, 80, 80},    {80, 160, 160},
                            {80, 300, 80},    {160, 80, 160},  {160, 300, 300}, {160, 600, 160},
                            {300, 160, 300},  {300, 600, 600}, {600, 300, 600}, {600, 1200, 1200},
                            {1200, 600, 1200}};
  for (const PairCase& c : cases)
    EXPECT_EQ(tone_on_matching(c.changed, c.partner), c.expected_partner)
        << "tone off " << c.changed << ", tone on " << c.partner;
}

// Stepping down from 80 wraps Tone On to 1200. Tone Off 80 is then neither equal nor one rung
// below, so it moves to 600.
TEST(ToneLadders, ToneOnBelowTheLadderWrapsAndDragsToneOffAlong) {
  // Tone On 80 and Tone Off 80, "-" on Tone On.
  int on = step_tone_on(80, down);
  EXPECT_EQ(on, 1200);
  EXPECT_EQ(tone_off_matching(on, 80), 600);
}

}  // namespace
}  // namespace common
