// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/field_display.h"

#include <gtest/gtest.h>

#include "channel/channel_problem_messages.h"
#include "channel/field_labels.h"
#include "model/value_lists.h"
#include "support/test_app.h"

namespace {

using testing_support::TestApp;

// A dialog window with its inner area from screen row 4, column 2 (as CHANNEL DATA).
class FieldDisplay : public ::testing::Test {
 protected:
  // Each test gets a fresh TestApp; `t.app` is drawn on and `t.term` is the scripted terminal the
  // readers below inspect.
  TestApp t;
  void SetUp() override {
    t.app.ui.init_windows();
    // The readers below map window row r to terminal row r + 3. `at` indexes the row string with
    // `col` directly, while `attr` passes `col + 1` to `cell`, so both address the same window
    // column.
    t.app.ui.open_window(1, ui::Rect{.top = 4, .left = 2, .bottom = 22, .right = 77});
  }
  // Screen text at window position (row, col).
  std::string at(int row, int col, int length) {
    // Refresh first so that pending window output reaches the terminal before it is read.
    t.app.ui.refresh();
    return t.term.row(row + 3).substr(static_cast<std::size_t>(col), length);
  }
  std::uint8_t attr(int row, int col) {
    t.app.ui.refresh();
    return t.term.cell(row + 3, col + 1).attr;
  }
};

TEST_F(FieldDisplay, ValueErasesItsAreaAndPrintsTheText) {
  // Twelve X's are laid down first so the expectation can show exactly how far `show_field_value`
  // erases to the right.
  t.app.ui.window_locate(5, 20);
  t.app.ui.window_print(ui::PrintMode::cut, "XXXXXXXXXXXX");
  // Field width 4 with a whole number: the erase covers 7 of the 12 X's, wider than the field, and
  // the number is printed with one leading blank.
  common::show_field_value(t.app.ui, common::FieldMode::normal, model::kind_whole_number, 5, 20, 4,
                           500, 0.0);
  EXPECT_EQ(at(5, 20, 12), " 500   XXXXX");  // 7 columns erased, " 500 " printed
  // Column 21 holds the '5', drawn in normal colours (0 on 7).
  EXPECT_EQ(attr(5, 21), ui::attribute(0, 7));
}

TEST_F(FieldDisplay, HighlightedValueIsInInverseVideo) {
  // Focused mode with `kind_off_on` and value 0 shows " ON " in a 3-wide field; 6 columns in all
  // are erased.
  common::show_field_value(t.app.ui, common::FieldMode::focused, model::kind_off_on, 7, 33, 3, 0,
                           0.0);
  EXPECT_EQ(at(7, 33, 6), " ON   ");
  // The printed text is inverse (7 on 0).
  EXPECT_EQ(attr(7, 34), ui::attribute(7, 0));
  EXPECT_EQ(attr(7, 37), ui::attribute(0, 7));  // the erased rest stays normal
  // Later printing is in the normal colours again.
  common::show_field_value(t.app.ui, common::FieldMode::normal, model::kind_off_on, 8, 33, 3, 1,
                           0.0);
  EXPECT_EQ(attr(8, 34), ui::attribute(0, 7));
}

TEST_F(FieldDisplay, CtcssOutsideTheListPrintsNothing) {
  // The area is pre-filled so that the out-of-list case proves an erase happens even though no
  // value text is printed.
  t.app.ui.window_locate(4, 68);
  t.app.ui.window_print(ui::PrintMode::cut, "ABCDEFG");
  // CTCSS value 51 lies outside the tone list: all 7 columns come out blank.
  common::show_field_value(t.app.ui, common::FieldMode::normal, model::kind_ctcss_tone, 4, 68, 7,
                           51, 0.0);
  EXPECT_EQ(at(4, 68, 7), "       ");
  // Index 2 in the same field prints " 69.4" followed by blanks.
  common::show_field_value(t.app.ui, common::FieldMode::normal, model::kind_ctcss_tone, 4, 68, 7, 2,
                           0.0);
  EXPECT_EQ(at(4, 68, 7), " 69.4  ");
}

TEST_F(FieldDisplay, ToneLabelFollowsTheToneTypeInInverseVideo) {
  // With these arguments the label drawn is "DCS Code" at window row 4, column 51. Both its first
  // and eighth columns are checked, so the whole label is inverse.
  common::show_field_label(t.app, common::FieldMode::focused, channel::dialog_channel_data, 14, 3,
                           1);
  EXPECT_EQ(at(4, 51, 8), "DCS Code");
  EXPECT_EQ(attr(4, 51), ui::attribute(7, 0));
  EXPECT_EQ(attr(4, 58), ui::attribute(7, 0));
  // Redrawing the same label in normal mode restores normal colours over it.
  common::show_field_label(t.app, common::FieldMode::normal, channel::dialog_channel_data, 14, 3,
                           1);
  EXPECT_EQ(attr(4, 51), ui::attribute(0, 7));
}

TEST_F(FieldDisplay, ModelRowsOfTheChannelWindow) {
  // The same label arguments give different text depending on `app.data.radio_model` at call time:
  // "TX Low Power" here and "ANI/Emergency" below.
  t.app.data.radio_model = model::model_vr580;
  common::show_field_label(t.app, common::FieldMode::normal, channel::dialog_channel_data, 11, 1,
                           1);
  EXPECT_EQ(at(13, 3, 12), "TX Low Power");
  t.app.data.radio_model = model::model_kv7700;
  common::show_field_label(t.app, common::FieldMode::normal, channel::dialog_channel_data, 11, 1,
                           1);
  EXPECT_EQ(at(13, 3, 13), "ANI/Emergency");
}

TEST_F(FieldDisplay, ChannelProblemsUseTheirBoxOrTheSharedMessage) {
  // The working copy has an RX frequency and `ani_emergency` 3 but no emergency code set, so
  // `check_channel` reports a problem for the UHF band.
  channel::ChannelWorkingCopy c;
  c.rx_text = "450.0000";
  c.ani_emergency = 3;
  auto problem = channel::check_channel(c, {}, model::band_uhf);
  ASSERT_TRUE(problem);
  // The box row depends on the model, and this problem maps to the shared `emergency_code` message
  // rather than a box of its own.
  const int box_row = channel::editor_emergency_code_box_row(model::model_kv7700);
  EXPECT_EQ(channel::channel_problem_message(*problem, box_row).shared_message,
            common::Message::emergency_code);
  // One Enter is queued to answer the message box; `pending() == 0` afterwards shows that
  // `show_channel_problem` consumed exactly that key.
  t.term.key(platform::KeyName::enter);
  common::show_channel_problem(t.app, *problem, box_row);
  EXPECT_EQ(t.term.pending(), 0u);
}

}  // namespace
