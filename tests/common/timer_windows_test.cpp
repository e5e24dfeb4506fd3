// SPDX-License-Identifier: GPL-3.0-or-later
// BATTERY SAVE and TIME OUT TIMER: their number forms, steps and wraps, and that only OK
// writes into the common data.
#include <string_view>

#include "common/battery_save_window.h"
#include "common/screen_fixture.h"
#include "common/time_out_timer_window.h"

namespace common_test {
namespace {

using platform::KeyName;

// BATTERY SAVE: inner area from row 9, column 34; values at window column 26.
constexpr int battery_row(int window_row) {
  return 8 + window_row;
}
constexpr int battery_value_col = 33 + 26;
// TIME OUT TIMER on a KV7700: inner area from row 9, column 32; values at window column 29.
constexpr int timer_row(int window_row) {
  return 8 + window_row;
}
constexpr int timer_value_col = 31 + 29;

// TIME OUT TIMER with the default times, on either model.
constexpr std::string_view time_out_timer_window = R"(
+---------------TIME OUT TIMER----------------+
|                                             |
|  TX Time Out Time  [+/-] :  .5    min.      |
|  TX Inhibit  Time  [+/-] :  6     sec.      |
|                                             |
+---------------------------------------------+
|      <OK>        <Cancel>        <Help>     |
+---------------------------------------------+
)";

struct TimerWindows : ::testing::Test, CommonScreen {};

TEST_F(TimerWindows, BatterySaveShowsTheDefaults) {
  common::edit_battery_save(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(term.picture(8, 33, 16, 77), R"(
+--------------BATTERY SAVE-----------------+
|                                           |
|  ON Time        [+/-] :  800    msec.     |
|  OFF Time       [+/-] :  200    msec.     |
|  RESUME Time    [+/-] :  6      sec.      |
|                                           |
+-------------------------------------------+
|    <OK>       <Cancel>       <Help>       |
+-------------------------------------------+
)");
  EXPECT_TRUE(inverse(battery_row(2), battery_value_col + 4));  // 800 fills five columns
  EXPECT_TRUE(inverse(battery_row(2), 36));
  EXPECT_TRUE(normal(battery_row(3), 36));
}

TEST_F(TimerWindows, BatterySaveStepsWrapAndOkWrites) {
  app.data.common.battery_save_on_time = 50;
  app.data.common.battery_save_resume_time = 500;
  term.ch('-');                     // ON time 50 -> 2000
  term.key(KeyName::down).ch('-');  // OFF time 200 -> 2000
  term.key(KeyName::down).ch('+');  // RESUME 500 -> 2
  term.key(KeyName::down).ch('-');  // back on ON time: 2000 -> 1950
  term.key(KeyName::enter);
  common::edit_battery_save(app);
  EXPECT_EQ(app.data.common.battery_save_on_time, 1950);
  EXPECT_EQ(app.data.common.battery_save_off_time, 2000);
  EXPECT_EQ(app.data.common.battery_save_resume_time, 2);
  EXPECT_EQ(app.data.common.battery_save, 1);  // the switch is the COMMON DATA window's
}

TEST_F(TimerWindows, UpFromOnTimeReachesResumeTime) {
  term.key(KeyName::up).ch('-');
  common::edit_battery_save(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(text(battery_row(4), battery_value_col, 4), " 4  ");
  EXPECT_TRUE(inverse(battery_row(4), 36));
}

TEST_F(TimerWindows, EscAndCancelWriteNothing) {
  term.ch('+').ch('+').key(KeyName::down).ch('+').key(KeyName::escape);
  const model::CommonData before = app.data.common;
  common::edit_battery_save(app);
  EXPECT_EQ(app.data.common, before);

  CommonScreen cancel;
  cancel.term.ch('+').key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  common::edit_time_out_timer(cancel.app);
  EXPECT_EQ(cancel.app.data.common, before);
}

TEST_F(TimerWindows, TimeOutTimerShowsHalfMinutesWithoutLeadingZero) {
  common::edit_time_out_timer(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(term.picture(8, 31, 15, 77), time_out_timer_window);

  CommonScreen stepped;
  stepped.term.ch('+');
  common::edit_time_out_timer(stepped.app);
  EXPECT_TRUE(stepped.term.ran_out());
  EXPECT_EQ(stepped.text(timer_row(2), timer_value_col, 4), " 1  ");
}

TEST_F(TimerWindows, TimeOutTimeWrapsBetweenHalfAndEightAndAHalf) {
  term.ch('-');
  common::edit_time_out_timer(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(text(timer_row(2), timer_value_col, 5), " 8.5 ");

  CommonScreen up;
  up.app.data.common.tx_time_out_time = 8.5;
  up.app.data.common.tx_inhibit_time = 500;
  up.term.ch('+').key(KeyName::down).ch('+').key(KeyName::enter);
  common::edit_time_out_timer(up.app);
  EXPECT_EQ(up.app.data.common.tx_time_out_time, 0.5);
  EXPECT_EQ(up.app.data.common.tx_inhibit_time, 2);
  EXPECT_EQ(up.app.data.common.time_out_timer, 1);
}

TEST_F(TimerWindows, TimeOutTimerSitsOneRowLowerOnAVr580) {
  app.data.radio_model = model::model_vr580;
  common::edit_time_out_timer(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(term.picture(9, 31, 16, 77), time_out_timer_window);
}

TEST_F(TimerWindows, HelpButtonShowsTheWindowsOwnPage) {
  term.click(battery_row(7), 33 + 32);  // "Help" on the button row
  common::edit_battery_save(app);
  EXPECT_TRUE(term.ran_out());
  // The battery save page stands in its box from row 11: its first own line on row 15.
  EXPECT_NE(term.plain_row(15).find(" OK     : Save current values of battery save"),
            std::string::npos);

  CommonScreen timer;
  timer.term.key(KeyName::tab).key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  timer.term.key(KeyName::escape);  // closes the page; the window waits again
  common::edit_time_out_timer(timer.app);
  EXPECT_TRUE(timer.term.ran_out());
  EXPECT_FALSE(timer.term.shows("HELP FILE"));
  EXPECT_EQ(timer.app.focus_sub.current_button, 3);
  CommonScreen page;  // the same Help, looked at while it is open
  page.term.key(KeyName::tab).key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  common::edit_time_out_timer(page.app);
  EXPECT_TRUE(page.term.ran_out());
  EXPECT_NE(page.term.plain_row(15).find(" OK     : Save current values of time out"),
            std::string::npos);
}

}  // namespace
}  // namespace common_test
