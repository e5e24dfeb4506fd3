// SPDX-License-Identifier: GPL-3.0-or-later
// The COMMON DATA window as a user drives it: layouts of both models, focus, Space, "+"/"-",
// the PRI CH Delay Time row, the EDIT marks and what OK, Cancel and Esc keep.
#include "common/common_data_window.h"

#include "common/screen_fixture.h"

namespace common_test {
namespace {

using platform::KeyName;

// Window (row, col) of COMMON DATA on the screen: inner area from row 6, column 3.
constexpr int screen_row(int window_row) {
  // Window row 1 is screen row 6, so stop 1, in window row 2, is on screen row 7.
  return 5 + window_row;
}
// Screen columns where a row's label starts, where its value starts and where its EDIT mark goes.
constexpr int label_col = 5;
constexpr int value_col = 35;
constexpr int edit_col = 43;

// run() opens COMMON DATA and checks that the window was still open, reading keys, when the script
// ran out, so the screen shows it as the keys left it.
struct Window : CommonScreen {
  void run() {
    common::edit_common_data(app);
    EXPECT_TRUE(term.ran_out());
  }
};

// Combining the gtest fixture with Window lets a test also build extra Window objects, each with
// its own app and keys.
struct CommonDataWindow : ::testing::Test, Window {};

// On a KV7700 with default data there are six stops: Time Out Timer, Scan Resume Time, TX Scan
// Clear, CTCSS Reverse Burst, DTMF and Dual Watch Pause.
TEST_F(CommonDataWindow, Kv7700DefaultsShowSixStops) {
  run();
  EXPECT_EQ(term.picture(5, 2, 18, 51), R"(
+-----------------COMMON DATA--------------------+
|                                                |
|  Time Out Timer      [space] :  OFF            |
|  Scan Resume Time      [+/-] :  2.4    sec.    |
|  TX Scan Clear       [space] :  OFF            |
|  CTCSS Reverse Burst [space] :  OFF            |
|  DTMF                        :  ->     EDIT    |
|  Dual Watch Pause    [space] :  PRI. CH.       |
|                                                |
|                                                |
+------------------------------------------------+
|      <OK>       <Cancel>       <Help>          |
|                                                |
+------------------------------------------------+
)");
  // Stop 1 has the focus: its words and its value in inverse video, the hint not.
  EXPECT_TRUE(inverse(screen_row(2), label_col));
  // label_col + 13 is still inside "Time Out Timer" (14 letters) and is inverse; label_col + 20
  // falls in the "[space]" hint, which stays normal.
  EXPECT_TRUE(inverse(screen_row(2), label_col + 13));
  EXPECT_FALSE(inverse(screen_row(2), label_col + 20));
  EXPECT_TRUE(inverse(screen_row(2), value_col + 1));
  EXPECT_TRUE(normal(screen_row(3), label_col));
}

// Up from stop 1 wraps to stop 6 in window row 7; the second window checks that Down from there
// wraps back to stop 1.
TEST_F(CommonDataWindow, UpFromTheFirstStopReachesTheSixthAndDownWrapsBack) {
  term.key(KeyName::up);
  run();
  EXPECT_TRUE(inverse(screen_row(7), label_col));
  EXPECT_TRUE(normal(screen_row(2), label_col));

  Window again;
  again.term.key(KeyName::up).key(KeyName::down);
  common::edit_common_data(again.app);
  EXPECT_TRUE(again.term.ran_out());
  EXPECT_TRUE(again.inverse(screen_row(2), label_col));
  EXPECT_TRUE(again.normal(screen_row(7), label_col));
}

// A VR580 adds Battery Save Timer as the first row and pushes the others down one row;
// battery_save 2 shows ON with an EDIT mark.
TEST_F(CommonDataWindow, Vr580HasTheBatterySaveRowFirst) {
  app.data.radio_model = model::model_vr580;
  app.data.common.battery_save = 2;
  run();
  EXPECT_EQ(term.picture(5, 2, 18, 51), R"(
+-----------------COMMON DATA--------------------+
|                                                |
|  Battery Save Timer  [space] :  ON     EDIT    |
|  Time Out Timer      [space] :  OFF            |
|  Scan Resume Time      [+/-] :  2.4    sec.    |
|  TX Scan Clear       [space] :  OFF            |
|  CTCSS Reverse Burst [space] :  OFF            |
|  DTMF                        :  ->     EDIT    |
|  Dual Watch Pause    [space] :  PRI. CH.       |
|                                                |
+------------------------------------------------+
|      <OK>       <Cancel>       <Help>          |
|                                                |
+------------------------------------------------+
)");
  EXPECT_TRUE(inverse(screen_row(2), label_col));
}

// Space turns the timer ON and opens TIME OUT TIMER straight away; while that window is open, only
// the EDIT mark of the row is in inverse video.
TEST_F(CommonDataWindow, SpaceOnTimeOutTimerOpensItsWindowAtOnce) {
  term.ch(' ');
  run();
  EXPECT_EQ(text(screen_row(2), value_col, 4), " ON ");
  EXPECT_EQ(text(screen_row(2), edit_col, 4), "EDIT");
  EXPECT_TRUE(inverse(screen_row(2), edit_col));
  EXPECT_TRUE(normal(screen_row(2), value_col + 1));
  EXPECT_TRUE(term.shows("TIME OUT TIMER"));
}

// After Esc closes the sub-window, field 1 has the focus again with its label and value inverse
// and EDIT normal.
TEST_F(CommonDataWindow, AfterTheSubWindowTheFocusIsBackOnItsRow) {
  term.ch(' ').key(KeyName::escape);
  run();
  EXPECT_FALSE(term.shows("TIME OUT TIMER"));
  EXPECT_EQ(app.focus_main.current_edit_field, 1);
  EXPECT_TRUE(inverse(screen_row(2), label_col));
  EXPECT_TRUE(inverse(screen_row(2), value_col + 1));
  EXPECT_TRUE(normal(screen_row(2), edit_col));
}

// Space turns Battery Save ON and opens BATTERY SAVE, where "+" and Enter store its times; Tab,
// Tab, Enter then picks Cancel in COMMON DATA. battery_save comes back as 1 because the switch was
// dropped, but the times written by the sub-window stay.
TEST_F(CommonDataWindow, CancelKeepsWhatTheSubWindowWroteButNotTheSwitch) {
  app.data.radio_model = model::model_vr580;
  // Battery Save ON opens BATTERY SAVE; "+" on ON Time, OK; then Cancel in COMMON DATA.
  term.ch(' ').ch('+').key(KeyName::enter);
  term.key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  common::edit_common_data(app);
  EXPECT_EQ(app.data.common.battery_save, 1);
  EXPECT_EQ(app.data.common.battery_save_on_time, 850);
  EXPECT_EQ(app.data.common.battery_save_off_time, 200);
  EXPECT_EQ(app.data.common.battery_save_resume_time, 6);
}

// Each key changes one stop. Scan resume goes from 2.4 to 2.6 in one 0.2 step. Two Downs from
// CTCSS pass DTMF and reach Dual Watch Pause, where Space gives Busy CH. (2). That adds the PRI CH
// row, which starts at 10, and "-" takes it to 9.8.
TEST_F(CommonDataWindow, OkStoresTheWholeWorkingCopy) {
  term.ch(' ').key(KeyName::escape);                   // time-out timer ON, sub-window closed
  term.key(KeyName::down).ch('+');                     // scan resume 2.6
  term.key(KeyName::down).ch(' ');                     // TX scan clear ON
  term.key(KeyName::down).ch(' ');                     // CTCSS reverse burst ON
  term.key(KeyName::down).key(KeyName::down).ch(' ');  // busy channel
  term.key(KeyName::down).ch('-');                     // PRI CH delay 9.8
  term.key(KeyName::enter);
  model::CommonData before = app.data.common;
  common::edit_common_data(app);
  model::CommonData expected = before;
  expected.time_out_timer = 2;
  expected.scan_resume_time = 2.6;
  expected.tx_scan_clear = 2;
  expected.ctcss_reverse_burst = 2;
  expected.dual_watch_pause = 2;
  expected.pri_ch_delay_time = 9.8;
  EXPECT_EQ(app.data.common, expected);
}

// Esc after changes, and Cancel reached by Tab, Tab, Enter, both leave the common data equal to
// what it was.
TEST_F(CommonDataWindow, EscAndCancelDropTheWorkingCopy) {
  term.key(KeyName::down).ch('+').ch(' ').key(KeyName::escape);
  model::CommonData before = app.data.common;
  common::edit_common_data(app);
  EXPECT_EQ(app.data.common, before);

  Window cancel;
  cancel.term.key(KeyName::down).ch('+').key(KeyName::tab).key(KeyName::tab);
  cancel.term.key(KeyName::enter);
  common::edit_common_data(cancel.app);
  EXPECT_EQ(cancel.app.data.common, before);
}

// Scan resume wraps: 0.2 with "-" becomes 10, shown as " 10  ", and 10 with "+" becomes 0.2.
TEST_F(CommonDataWindow, ScanResumeWrapsAtBothEnds) {
  app.data.common.scan_resume_time = 0.2;
  term.key(KeyName::down).ch('-');
  run();
  EXPECT_EQ(text(screen_row(3), value_col, 5), " 10  ");
  EXPECT_TRUE(inverse(screen_row(3), value_col + 1));

  Window up;
  up.app.data.common.scan_resume_time = 10.0;
  up.term.key(KeyName::down).ch('+').key(KeyName::enter);
  common::edit_common_data(up.app);
  EXPECT_EQ(up.app.data.common.scan_resume_time, 0.2);
}

// 2.4 plus 38 steps of 0.2 is 2.4 + 7.6 = 10; the exact comparison checks that the steps do not
// pile up rounding error.
TEST_F(CommonDataWindow, ThirtyEightPressesFromTheDefaultStoreExactlyTen) {
  term.key(KeyName::down);
  for (int i = 0; i < 38; ++i) term.ch('+');
  term.key(KeyName::enter);
  common::edit_common_data(app);
  EXPECT_EQ(app.data.common.scan_resume_time, 10.0);
}

TEST_F(CommonDataWindow, PriChDelayWrapsAtBothEnds) {
  app.data.common.dual_watch_pause = 2;
  app.data.common.pri_ch_delay_time = 0.2;
  term.key(KeyName::up).ch('-');
  run();
  EXPECT_EQ(text(screen_row(8), label_col, 17), "PRI CH Delay Time");
  EXPECT_EQ(text(screen_row(8), value_col, 5), " 25  ");

  Window up;
  up.app.data.common.dual_watch_pause = 2;
  up.app.data.common.pri_ch_delay_time = 25.0;
  up.term.key(KeyName::up).ch('+').key(KeyName::enter);
  common::edit_common_data(up.app);
  EXPECT_EQ(up.app.data.common.pri_ch_delay_time, 0.2);
}

// 0.6 is shown as " .6", and 24.8 keeps its whole digits.
TEST_F(CommonDataWindow, ValuesBelowOneShowWithoutLeadingZero) {
  app.data.common.scan_resume_time = 0.6;
  app.data.common.dual_watch_pause = 2;
  app.data.common.pri_ch_delay_time = 24.8;
  run();
  EXPECT_EQ(text(screen_row(3), value_col, 5), " .6  ");
  EXPECT_EQ(text(screen_row(8), value_col, 6), " 24.8 ");
}

// Five Downs reach Dual Watch Pause, Space gives Busy CH., and the new PRI CH Delay Time row
// appears at window row 8 showing 10; the next Down lands on it. A second Space removes the row
// again and blanks it, so Down wraps to stop 1.
TEST_F(CommonDataWindow, DualWatchPauseAddsAndRemovesThePriChRow) {
  for (int i = 0; i < 5; ++i) term.key(KeyName::down);
  term.ch(' ').key(KeyName::down);
  run();
  EXPECT_EQ(text(screen_row(7), value_col, 10), " Busy CH. ");
  EXPECT_EQ(text(screen_row(8), label_col, 29), "PRI CH Delay Time     [+/-] :");
  EXPECT_EQ(text(screen_row(8), label_col + 38, 4), "sec.");
  EXPECT_EQ(text(screen_row(8), value_col, 4), " 10 ");
  EXPECT_TRUE(inverse(screen_row(8), label_col));  // Down reached the new row

  Window twice;
  for (int i = 0; i < 5; ++i) twice.term.key(KeyName::down);
  twice.term.ch(' ').ch(' ').key(KeyName::down);
  common::edit_common_data(twice.app);
  EXPECT_TRUE(twice.term.ran_out());
  EXPECT_EQ(twice.text(screen_row(8), label_col, 43), std::string(43, ' '));
  EXPECT_TRUE(twice.inverse(screen_row(2), label_col));  // Down wrapped to stop 1
}

// The delay goes from 3.0 to 3.2 while its row is shown; switching the row off again stores
// dual_watch_pause 1 but keeps 3.2.
TEST_F(CommonDataWindow, DualWatchPauseKeepsTheHiddenDelay) {
  app.data.common.pri_ch_delay_time = 3.0;
  for (int i = 0; i < 5; ++i) term.key(KeyName::down);
  term.ch(' ').key(KeyName::down).ch('+').key(KeyName::up).ch(' ').key(KeyName::enter);
  common::edit_common_data(app);
  EXPECT_EQ(app.data.common.dual_watch_pause, 1);
  EXPECT_EQ(app.data.common.pri_ch_delay_time, 3.2);
}

// Tab puts the focus on OK, where Space changes nothing; on the DTMF row, which has no value to
// step, Space and "+" change nothing either.
TEST_F(CommonDataWindow, SpaceOnButtonsAndOnTheDtmfRowDoesNothing) {
  term.key(KeyName::tab).ch(' ');
  run();
  EXPECT_EQ(text(screen_row(2), value_col, 5), " OFF ");

  Window dtmf;
  for (int i = 0; i < 4; ++i) dtmf.term.key(KeyName::down);
  dtmf.term.ch(' ').ch('+').key(KeyName::enter);
  model::CommonData before = dtmf.app.data.common;
  common::edit_common_data(dtmf.app);
  EXPECT_EQ(dtmf.app.data.common, before);
}

// Four Downs reach the DTMF row; Right opens the DTMF window (its "Auto PTT" row shows) with the
// EDIT mark inverse. A click on EDIT opens it too, and after Esc the focus is field 5, the DTMF
// row.
TEST_F(CommonDataWindow, RightOnTheDtmfRowOpensDtmfAndAClickOnEditToo) {
  for (int i = 0; i < 4; ++i) term.key(KeyName::down);
  term.key(KeyName::right);
  run();
  EXPECT_TRUE(term.shows("Auto PTT"));
  EXPECT_TRUE(inverse(screen_row(6), edit_col));

  Window click;
  click.term.click(screen_row(6), edit_col + 1).key(KeyName::escape);
  common::edit_common_data(click.app);
  EXPECT_TRUE(click.term.ran_out());
  EXPECT_FALSE(click.term.shows("Auto PTT"));
  EXPECT_TRUE(click.inverse(screen_row(6), label_col));  // focus on the DTMF row
  EXPECT_EQ(click.app.focus_main.current_edit_field, 5);
}

TEST_F(CommonDataWindow, RightWithoutAnEditMarkDoesNothing) {
  // With dtmf 1, the row has no EDIT mark and Right opens nothing.
  app.data.common.dtmf = 1;
  for (int i = 0; i < 4; ++i) term.key(KeyName::down);
  term.key(KeyName::right);
  run();
  EXPECT_FALSE(term.shows("Auto PTT"));
  EXPECT_EQ(text(screen_row(6), edit_col, 4), "    ");
}

TEST_F(CommonDataWindow, TimeOutTimerOffRemovesItsEditMark) {
  // Space from ON (2) gives OFF, which removes the EDIT mark and opens no sub-window.
  app.data.common.time_out_timer = 2;
  term.ch(' ');
  run();
  EXPECT_EQ(text(screen_row(2), value_col, 5), " OFF ");
  EXPECT_EQ(text(screen_row(2), edit_col, 5), "     ");
  EXPECT_FALSE(term.shows("TIME OUT TIMER"));
}

TEST_F(CommonDataWindow, EnterOnHelpShowsTheCommonDataPage) {
  // Three Tabs go past OK and Cancel to Help.
  term.key(KeyName::tab).key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  run();
  EXPECT_TRUE(term.shows("HELP FILE"));
  EXPECT_TRUE(term.shows(" EDIT         : Change values of Battery Save or"));
}

// Down reaches stop 2, but Tab then Shift+Tab brings the focus back to stop 1, with current_button
// 0.
TEST_F(CommonDataWindow, TabAndShiftTabWalkTheButtonsAndComeBackToStopOne) {
  term.key(KeyName::down).key(KeyName::tab).key(KeyName::back_tab);
  run();
  EXPECT_EQ(app.focus_main.current_button, 0);
  EXPECT_EQ(app.focus_main.current_edit_field, 1);
  EXPECT_TRUE(inverse(screen_row(2), label_col));
  EXPECT_TRUE(normal(screen_row(3), label_col));
}

TEST_F(CommonDataWindow, AClickOnARowGivesItTheFocus) {
  // Clicking on row 3's value moves the focus there, so "+" steps scan resume from 2.4 to 2.6.
  term.click(screen_row(3), value_col + 2).ch('+');
  run();
  EXPECT_TRUE(normal(screen_row(2), label_col));
  EXPECT_TRUE(inverse(screen_row(3), label_col));
  EXPECT_EQ(text(screen_row(3), value_col, 5), " 2.6 ");
}

TEST_F(CommonDataWindow, OutOfRangeValuesComeBackWithTheFirstStep) {
  // 12.0 is outside the steps, and one "-" stores the lowest step, 0.2.
  app.data.common.scan_resume_time = 12.0;
  term.key(KeyName::down).ch('-').key(KeyName::enter);
  common::edit_common_data(app);
  EXPECT_EQ(app.data.common.scan_resume_time, 0.2);
}

}  // namespace
}  // namespace common_test
