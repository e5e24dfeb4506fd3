// SPDX-License-Identifier: GPL-3.0-or-later
// The CHANNEL DATA window as a technician uses it: keys in, screen and data set out.
#include <gtest/gtest.h>

#include "channel/channel_editor.h"
#include "support/test_app.h"

namespace {

using platform::KeyName;
using testing_support::TestApp;

// Window row r, column c of the CHANNEL DATA window on the screen.
constexpr int screen_row(int r) {
  // The border sits at screen row 3 and column 1, so window row r and column c land 3 rows down
  // and 1 column across. For example, the RX Frequency value at window (3, 34) is screen (6, 35).
  return r + 3;
}
constexpr int screen_col(int c) {
  return c + 1;
}

// Two groups of 12 and 20 channels fill records 1-32. Record r gets an RX of 450 + r/100, so the
// RX shown tells which record is on screen: record 1 shows 450.0100 and record 12 shows 450.1200.
struct ChannelEditorScreen : ::testing::Test {
  TestApp t;

  void SetUp() override {
    t.app.data.group_count = 2;
    t.app.data.channels_per_group[1] = 12;
    t.app.data.channels_per_group[2] = 20;
    for (int r = 1; r <= 32; ++r) {
      t.app.data.record(r).rx_frequency = 450.0 + r / 100.0;
      t.app.data.record(r).tx_frequency = 460.0;
    }
  }

  void open_on(int group, int channel) {
    t.app.state.current_group = group;
    t.app.state.current_channel = channel;
    // The record number follows from the group layout. Group 2, channel 3 is record 15, after the
    // 12 records of group 1.
    t.app.state.current_record = model::record_index(t.app.data, group, channel);
  }

  // Runs the editor until the script runs out, leaving the screen as the user sees it.
  void run_until_waiting() {
    channel::edit_channel_data(t.app);
    // Tests whose script ends with OK, Cancel or Escape call edit_channel_data directly instead.
    // The editor returns before the keys run out, so this check would not hold for them.
    EXPECT_TRUE(t.term.ran_out());
  }

  std::string window_text(int r, int c, std::size_t n) const {
    // screen_col is 1-based and substr is 0-based, hence the -1.
    return t.term.row(screen_row(r)).substr(static_cast<std::size_t>(screen_col(c) - 1), n);
  }
  bool label_focused(int r, int c) const {
    // A cell counts as focused when it is drawn in attribute(7, 0).
    return t.term.cell(screen_row(r), screen_col(c)).attr == ui::attribute(7, 0);
  }
  // Cells of the window's field rows drawn in the focus colours (labels, values, fields).
  int focused_cells() const {
    // Only window rows 1-16 and columns 1-76 are scanned, the field area inside the border. The
    // button rows 17 and 18 are left out, so a focused button is not counted.
    int n = 0;
    for (int r = 1; r <= 16; ++r)
      for (int c = 1; c <= 76; ++c) n += label_focused(r, c) ? 1 : 0;
    return n;
  }
};

TEST_F(ChannelEditorScreen, PageDownOnTheLastChannelShowsTheFirst) {
  // Group 1 has 12 channels. Page Down on channel 12 wraps to channel 1, record 1, whose RX is
  // 450.0100.
  open_on(1, 12);
  t.term.key(KeyName::page_down);
  run_until_waiting();
  EXPECT_NE(t.term.row(screen_row(1)).find("GROUP  1, CHANNEL 1   "), std::string::npos)
      << t.term.row(screen_row(1));
  EXPECT_EQ(window_text(3, 34, 8), "450.0100");
  EXPECT_EQ(t.app.state.current_record, 1);
}

TEST_F(ChannelEditorScreen, PageUpOnTheFirstChannelShowsTheLast) {
  // Group 2, channel 1 is record 13. Page Up wraps to channel 20, record 12 + 20 = 32.
  open_on(2, 1);
  t.term.key(KeyName::page_up);
  run_until_waiting();
  EXPECT_NE(t.term.row(screen_row(1)).find("GROUP  2, CHANNEL 20"), std::string::npos);
  EXPECT_EQ(t.app.state.current_channel, 20);
  EXPECT_EQ(t.app.state.current_record, 32);
}

// Seven Downs move from RX Frequency at row 3 to Priority at row 10, and "+" makes it PRIORITY 1,
// stored as 2. Page Down in a one-channel group wraps to the same channel, but the edit is still
// written back before the redisplay.
TEST_F(ChannelEditorScreen, GroupOfOneChannelWritesBackAndRedisplaysItself) {
  t.app.data.channels_per_group[1] = 1;
  open_on(1, 1);
  t.term.key(KeyName::down).key(KeyName::down).key(KeyName::down).key(KeyName::down);
  t.term.key(KeyName::down).key(KeyName::down).key(KeyName::down);  // Priority
  t.term.ch('+').key(KeyName::page_down);
  run_until_waiting();
  EXPECT_EQ(t.app.data.record(1).priority, 2);
  EXPECT_EQ(t.app.state.current_record, 1);
  EXPECT_EQ(window_text(10, 33, 12), " PRIORITY 1 ");
  EXPECT_TRUE(label_focused(3, 3));  // the redisplay focuses RX Frequency
}

// OK stores PRIORITY 1 on record 5, and record 2 in the same group drops back to 1. Record 14 in
// group 2 keeps its own PRIORITY 1.
TEST_F(ChannelEditorScreen, PriorityOneMovesToTheChannelThatTakesIt) {
  t.app.data.record(2).priority = 2;
  t.app.data.record(14).priority = 2;  // group 2 has its own
  open_on(1, 5);
  for (int i = 0; i < 7; ++i) t.term.key(KeyName::down);
  t.term.ch('+').key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data.record(2).priority, 1);
  EXPECT_EQ(t.app.data.record(5).priority, 2);
  EXPECT_EQ(t.app.data.record(14).priority, 2);
}

// Group 2, channel 3 is record 15. Nine Downs reach Emergency Channel at row 12, and Space makes
// it YES. OK moves the designation away from record 7, clearing that record's ANI/Emergency and
// its code.
TEST_F(ChannelEditorScreen, EmergencyChannelMovesToAnotherGroup) {
  t.app.data.record(7).ani_emergency = 3;
  t.app.data.record(7).emergency_code = "1234";
  t.app.data.emergency_group = 1;
  t.app.data.emergency_record = 7;
  open_on(2, 3);
  for (int i = 0; i < 9; ++i) t.term.key(KeyName::down);
  t.term.ch(' ').key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data.record(7).ani_emergency, 1);
  EXPECT_TRUE(t.app.data.record(7).emergency_code.blank());
  EXPECT_EQ(t.app.data.emergency_group, 2);
  EXPECT_EQ(t.app.data.emergency_record, 15);
}

// "+" on RX Tone Type turns NO TONE into CTCSS with its first code, 67.0. The TX tone was DCS
// (type 3), which does not mix with an RX CTCSS, so TX drops to NO TONE and its tone column goes
// blank.
TEST_F(ChannelEditorScreen, RxCtcssDropsTxDcs) {
  t.app.data.record(1).tx_tone_type = 3;
  t.app.data.record(1).tx_tone_code = 9;
  open_on(1, 1);
  t.term.key(KeyName::down).ch('+');
  run_until_waiting();
  EXPECT_EQ(window_text(4, 33, 8), " CTCSS  ");
  EXPECT_EQ(window_text(4, 51, 16), "RX Tone  [+/-] :");
  EXPECT_EQ(window_text(4, 68, 6), " 67.0 ");
  EXPECT_EQ(window_text(6, 33, 10), " NO TONE  ");
  EXPECT_EQ(window_text(6, 51, 25), std::string(25, ' '));
}

// Under an RX DCS, "+" on TX from NO TONE skips CTCSS and lands on DCS INVERT (type 3). Its code
// restarts at 1.
TEST_F(ChannelEditorScreen, TxPlusFromNoToneUnderRxDcsGivesDcsInvert) {
  t.app.data.record(1).rx_tone_type = 3;
  open_on(1, 1);
  // A click reaches TX Tone Type without leaving RX Tone Type, which would copy the tone.
  t.term.click(screen_row(6), screen_col(34)).ch('+').key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data.record(1).tx_tone_type, 3);
  EXPECT_EQ(t.app.data.record(1).tx_tone_code, 1);
}

// Down after typing RX fills the empty TX at row 5 and moves the focus on to RX Tone Type at row
// 4.
TEST_F(ChannelEditorScreen, TypedRxFillsAnEmptyTxOnDown) {
  t.app.data.record(1) = model::ChannelRecord{};
  open_on(1, 1);
  t.term.type("450.1250").key(KeyName::down);
  run_until_waiting();
  EXPECT_EQ(window_text(5, 34, 8), "450.1250");
  EXPECT_TRUE(label_focused(4, 3));  // RX Tone Type
}

// The filled TX reaches the stored record too once OK is pressed.
TEST_F(ChannelEditorScreen, TypedRxThenOkStoresBothFrequencies) {
  t.app.data.record(1) = model::ChannelRecord{};
  open_on(1, 1);
  t.term.type("450.1250").key(KeyName::down).key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_DOUBLE_EQ(t.app.data.record(1).rx_frequency, 450.125);
  EXPECT_DOUBLE_EQ(t.app.data.record(1).tx_frequency, 450.125);
}

// Escape discards the RX tone change made on screen, so the whole data set compares equal to the
// copy taken before.
TEST_F(ChannelEditorScreen, EscapeWritesNothing) {
  const model::ProgrammingData before = t.app.data;
  open_on(1, 3);
  t.term.key(KeyName::down).ch('+').key(KeyName::escape);
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data, before);
}

// The click on Next (row 18, column 36) shows channel 2 and leaves the focus on the button. Enter
// then presses it again and shows channel 3.
TEST_F(ChannelEditorScreen, ClickedNextKeepsTheFocusSoEnterMovesOnAgain) {
  open_on(1, 1);
  t.term.click(screen_row(18), screen_col(36)).key(KeyName::enter);
  run_until_waiting();
  EXPECT_EQ(t.app.state.current_channel, 3);
}

// The click on Help (row 17, column 31) moves the focus to button 3. Escape closes the help, but
// the focus stays on the button, so no field cell may be drawn focused and the cursor stays
// hidden.
TEST_F(ChannelEditorScreen, NoFieldLooksFocusedWhileAClickedButtonHasTheFocus) {
  open_on(1, 1);
  for (int i = 0; i < 6; ++i) t.term.key(KeyName::down);              // LockOut
  t.term.click(screen_row(17), screen_col(31)).key(KeyName::escape);  // Help, and back
  run_until_waiting();
  EXPECT_EQ(t.app.focus_main.current_button, 3);
  EXPECT_EQ(focused_cells(), 0);
  EXPECT_FALSE(t.term.cursor().visible);

  // Next shows the next channel, whose first field must not look focused either, and so does
  // Enter on the button.
  open_on(1, 1);
  t.term.click(screen_row(18), screen_col(36)).key(KeyName::enter);
  run_until_waiting();
  EXPECT_EQ(t.app.state.current_channel, 3);
  EXPECT_EQ(focused_cells(), 0);

  // A shortcut key gives the focus back to a field.
  open_on(1, 1);
  t.term.click(screen_row(18), screen_col(36)).key(KeyName::page_up);
  run_until_waiting();
  EXPECT_TRUE(label_focused(3, 3));
  EXPECT_TRUE(t.term.cursor().visible);
}

// Tab after the Page Down shortcut lands on the Next button, number 7, and Enter presses it, which
// gives channel 3. on_run_out reads the button's state at the moment the script ends.
TEST_F(ChannelEditorScreen, TabAfterAShortcutKeyLandsOnItsButton) {
  open_on(1, 1);
  t.term.key(KeyName::page_down).key(KeyName::tab).key(KeyName::enter);
  int next_state = 0;
  t.term.on_run_out = [&] { next_state = t.ui.button_state(7); };
  run_until_waiting();
  EXPECT_EQ(t.app.state.current_channel, 3);
  EXPECT_EQ(t.app.focus_main.current_button, 7) << "the focus stayed on Next";
  EXPECT_EQ(next_state, 2);
}

// Up from RX Frequency wraps to ANI/Emergency at row 13. Off the emergency channel, the value only
// alternates between OFF and ANI: "+" gives ANI, "+" gives OFF and "-" gives ANI. The code row 14
// stays empty throughout.
TEST_F(ChannelEditorScreen, AniEmergencyOnlyAlternatesOffAndAniOffTheEmergencyChannel) {
  open_on(1, 1);
  t.term.key(KeyName::up).ch('+').ch('+').ch('-');
  run_until_waiting();
  EXPECT_EQ(window_text(13, 33, 6), " ANI  ");
  EXPECT_EQ(window_text(14, 3, 14), std::string(14, ' '));
}

// Two Ups reach Emergency Channel at row 12, where Space sets YES. One Down and two "+" presses
// step ANI/Emergency to ANI and then EMERGENCY, which opens the code row. The code is typed there,
// and OK makes record 1 the emergency channel.
TEST_F(ChannelEditorScreen, EmergencyChannelCyclesToEmergencyAndOpensTheCodeRow) {
  open_on(1, 1);
  t.term.key(KeyName::up).key(KeyName::up).ch(' ');  // Emergency Channel YES
  t.term.key(KeyName::down).ch('+').ch('+');         // ANI, EMERGENCY
  t.term.key(KeyName::down).type("12*#").key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data.record(1).ani_emergency, 3);
  EXPECT_EQ(t.app.data.record(1).emergency_code.trimmed(), "12*#");
  EXPECT_EQ(t.app.data.emergency_record, 1);
}

// Record 4 is the emergency channel, so its code row 14 is shown. Three Ups go from row 3 to the
// code, then ANI/Emergency, then Emergency Channel, where Space sets NO. That turns ANI/Emergency
// OFF and hides the code row. The second TestApp repeats the same keys with OK to check the stored
// result.
TEST_F(ChannelEditorScreen, SwitchingOffTheEmergencyChannelRemovesTheCode) {
  t.app.data.record(4).ani_emergency = 3;
  t.app.data.record(4).emergency_code = "99";
  t.app.data.emergency_group = 1;
  t.app.data.emergency_record = 4;
  open_on(1, 4);
  t.term.key(KeyName::up).key(KeyName::up).key(KeyName::up).ch(' ');
  run_until_waiting();
  EXPECT_EQ(window_text(12, 33, 5), " NO  ");
  EXPECT_EQ(window_text(13, 33, 6), " OFF  ");
  EXPECT_EQ(window_text(14, 3, 14), std::string(14, ' '));

  TestApp ok;
  ok.app.data = t.app.data;
  ok.app.state = t.app.state;
  ok.term.key(KeyName::up).key(KeyName::up).key(KeyName::up).ch(' ').key(KeyName::enter);
  channel::edit_channel_data(ok.app);
  EXPECT_EQ(ok.app.data.record(4).ani_emergency, 1);
  EXPECT_TRUE(ok.app.data.record(4).emergency_code.blank());
  EXPECT_EQ(ok.app.data.emergency_record, 0) << "the radio must not keep an emergency channel";
}

// Trace: "+" makes RX CTCSS with code 1, and two "+" presses on the code give 3 (71.9). Leaving
// the field copies type 2, code 3 to TX. The later "-" sets RX to code 2 (69.4), but leaving the
// field again does not copy, so TX keeps code 3.
TEST_F(ChannelEditorScreen, RxToneIsCopiedToTxOnceWhenLeavingIt) {
  open_on(1, 1);
  t.term.key(KeyName::down).ch('+').key(KeyName::right).ch('+').ch('+');  // CTCSS 71.9
  t.term.key(KeyName::down);                            // leaving the RX tone copies it
  t.term.key(KeyName::up).key(KeyName::right).ch('-');  // RX CTCSS 69.4
  t.term.key(KeyName::down).key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data.record(1).rx_tone_code, 2);
  EXPECT_EQ(t.app.data.record(1).tx_tone_type, 2);
  EXPECT_EQ(t.app.data.record(1).tx_tone_code, 3) << "copied once, not again";
}

// Each case starts its own TestApp from the fixture's data with the same RX tone. The Downs carry
// the focus past both tone fields before OK, so any automatic copy takes place.
TEST_F(ChannelEditorScreen, WalkingThroughASplitToneChannelKeepsItsTxTone) {
  struct Case {
    std::int16_t tx_type, tx_code;  // stored TX tone; RX is CTCSS 100.0 (code 13)
    bool plus_on_rx;                // "+" on the RX tone first (103.5)
    std::int16_t expected_type, expected_code;
  };
  const Case cases[] = {
      {2, 20, false, 2, 20},  // 127.3 stays 127.3
      {2, 20, true, 2, 20},   // and stays when the RX tone changes
      {4, 20, false, 4, 20},  // a DCS code of its own stays
      {2, 13, true, 2, 14},   // TX equal to RX follows it
      {1, 1, false, 2, 13},   // no TX tone: the RX tone is offered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tx_type) + "/" + std::to_string(c.tx_code));
    TestApp u;
    u.app.data = t.app.data;
    model::ChannelRecord& r = u.app.data.record(1);
    r.rx_tone_type = 2;
    r.rx_tone_code = 13;
    r.tx_tone_type = c.tx_type;
    r.tx_tone_code = c.tx_code;
    u.app.state.current_group = 1;
    u.app.state.current_channel = 1;
    u.app.state.current_record = 1;
    // Down, Right, "+" and Left step the RX tone code from 13 to 14 and return the focus to RX
    // Tone Type before the Downs.
    if (c.plus_on_rx) u.term.key(KeyName::down).key(KeyName::right).ch('+').key(KeyName::left);
    for (int i = 0; i < 15; ++i) u.term.key(KeyName::down);
    u.term.key(KeyName::enter);
    channel::edit_channel_data(u.app);
    EXPECT_EQ(r.rx_tone_code, c.plus_on_rx ? 14 : 13);
    EXPECT_EQ(r.tx_tone_type, c.expected_type);
    EXPECT_EQ(r.tx_tone_code, c.expected_code);
  }
}

// TX is typed first, so it is no longer empty when RX is typed and Down is pressed. The RX fill
// leaves 455.0000 in place.
TEST_F(ChannelEditorScreen, TypedTxIsNotReplacedByTheRxFill) {
  t.app.data.record(1) = model::ChannelRecord{};
  open_on(1, 1);
  t.term.click(screen_row(5), screen_col(34)).type("455.0000");
  t.term.click(screen_row(3), screen_col(34)).type("450.0000").key(KeyName::down);
  t.term.key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data.record(1).rx_frequency, 450.0);
  EXPECT_EQ(t.app.data.record(1).tx_frequency, 455.0);
}

// Group 2, channel 2 is record 14. Seven Downs and "+" set PRIORITY 1, then Home, 9 and Enter go
// to channel 9. The edit is stored on record 14 first, and channel 9 is record 12 + 9 = 21.
TEST_F(ChannelEditorScreen, GotoWritesTheChannelOnScreenBack) {
  open_on(2, 2);
  for (int i = 0; i < 7; ++i) t.term.key(KeyName::down);
  t.term.ch('+').key(KeyName::home).type("9").key(KeyName::enter);
  run_until_waiting();
  EXPECT_EQ(t.app.data.record(14).priority, 2);
  EXPECT_EQ(t.app.state.current_channel, 9);
  EXPECT_EQ(t.app.state.current_record, 21);
  EXPECT_NE(t.term.row(screen_row(1)).find("CHANNEL 9"), std::string::npos);
}

// "0000000" empties the RX before Goto is opened and cancelled. The click at row 17, column 7 is
// OK, and the 451.0000 typed after the cancel must still be stored.
TEST_F(ChannelEditorScreen, CancelledGotoAfterEmptyingKeepsAFrequencyTypedLater) {
  open_on(1, 1);
  t.term.type("0000000").key(KeyName::home).key(KeyName::escape);
  // Home left Goto as the default button: OK is clicked.
  t.term.click(screen_row(3), screen_col(34)).type("451.0000");
  t.term.click(screen_row(17), screen_col(7));
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data.record(1).rx_frequency, 451.0);
}

// Clear is at row 17, column 43, and Enter confirms it. The record is emptied, RX redisplays as
// 000.0000, and the focus returns to RX Frequency.
TEST_F(ChannelEditorScreen, ClearButtonErasesTheChannelAfterConfirmation) {
  open_on(1, 3);
  t.term.click(screen_row(17), screen_col(43)).key(KeyName::enter);
  run_until_waiting();
  EXPECT_TRUE(t.app.data.record(3).empty());
  EXPECT_EQ(window_text(3, 34, 8), "000.0000");
  EXPECT_TRUE(label_focused(3, 3));
}

// On the VR580 the TX Low Power row sits at row 13, so ANI/Emergency moves to row 14 and the code
// to row 15. Three Ups from row 3 go code, then ANI/Emergency, then TX Low Power, where Space sets
// ON.
TEST_F(ChannelEditorScreen, Vr580HasTxLowPowerAndTheCodeRowBelowIt) {
  t.app.data.radio_model = model::model_vr580;
  t.app.data.record(1).ani_emergency = 3;
  t.app.data.record(1).emergency_code = "7";
  t.app.data.emergency_group = 1;
  t.app.data.emergency_record = 1;
  open_on(1, 1);
  t.term.key(KeyName::up).key(KeyName::up).key(KeyName::up).ch(' ');  // TX Low Power
  run_until_waiting();
  EXPECT_EQ(t.term.picture(3, 1, 23, 78), R"(
+------------------------------CHANNEL DATA----------------------------------+
|                                               GROUP  1, CHANNEL 1          |
|                                                                            |
|  RX Frequency                :  450.0100                                   |
|  RX Tone Type       [+/-]    :  NO TONE                                    |
|  TX Frequency                :  460.0000                                   |
|  TX Tone Type       [+/-]    :  NO TONE                                    |
|  TX Timer           [space]  :  OFF                                        |
|  TX Inhibit Timer   [space]  :  OFF                                        |
|  LockOut            [+/-]    :  OFF                                        |
|  Priority           [+/-]    :  OFF                                        |
|  Alphabet                    :                                             |
|  Emergency Channel  [space]  :  YES                                        |
|  TX Low Power       [space]  :  ON                                         |
|  ANI/Emergency      [+/-]    :  EMERGENCY                                  |
|  Emergency Code              :  7                                          |
+----------------------------------------------------------------------------+
|     <OK>      <Cancel>      <Help>      <Clear>      <Home: Goto Ch.>      |
|     <Page Up: Previous Ch.>     <Page Down: Next Ch.>     <End: Copy>      |
|                                                                            |
+----------------------------------------------------------------------------+
)");
  EXPECT_TRUE(label_focused(13, 3));

  // The same data shown on a KV7700 has no TX Low Power row. Two Ups therefore go from the code
  // row to ANI/Emergency, now at row 13. Its label starts at screen column 4, which is substr
  // index 3.
  TestApp kv;
  kv.app.data = t.app.data;
  kv.app.data.radio_model = model::model_kv7700;
  kv.app.state = t.app.state;
  kv.term.key(KeyName::up).key(KeyName::up);  // Code, then ANI/Emergency: no TX Low Power
  channel::edit_channel_data(kv.app);
  EXPECT_TRUE(kv.term.ran_out());
  EXPECT_EQ(kv.term.row(screen_row(13)).substr(3, 13), "ANI/Emergency");
  EXPECT_EQ(kv.term.cell(screen_row(13), 4).attr, ui::attribute(7, 0));
}

}  // namespace
