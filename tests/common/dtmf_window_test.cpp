// SPDX-License-Identifier: GPL-3.0-or-later
// The DTMF window: defaults, the tone ladders and their pair corrections, the ANI code row
// and the check of the typed code on Up, Down and OK (and not on Tab, clicks or Esc).
#include "common/dtmf_window.h"

#include "common/screen_fixture.h"

namespace common_test {
namespace {

using platform::KeyName;

// DTMF on a KV7700: inner area from row 13, column 25; values at window column 34.
constexpr int dtmf_row(int window_row) {
  // Window row 1 of DTMF is screen row 13.
  return 12 + window_row;
}
// Value column 58, label column 27 and ANI code column 40 on screen.
constexpr int value_col = 24 + 34;
constexpr int label_col = 24 + 3;
constexpr int code_col = 24 + 16;

struct DtmfWindow : ::testing::Test, CommonScreen {
  void run() {
    common::edit_dtmf(app);
    EXPECT_TRUE(term.ran_out());
  }
  // From Auto PTT to ANI Transmit Timing, one "-" (PTT ON/OFF), then Down into the code.
  void open_code_field() {
    // Four Downs pass Auto PTT, First Delay, Tone On and Tone Off and reach ANI Transmit Timing;
    // the Dialing DTMF Timing heading is not a stop. "-" from ANI OFF gives PTT ON/OFF, which adds
    // the code row, and Down enters it as stop 6.
    for (int i = 0; i < 4; ++i) term.key(KeyName::down);
    term.ch('-').key(KeyName::down);
  }
};

TEST_F(DtmfWindow, ShowsTheDefaults) {
  run();
  EXPECT_EQ(term.picture(12, 24, 23, 79), R"(
+----------------------DTMF----------------------------+
|                                                      |
|  Auto PTT           [space]   :  DISABLE             |
|  First Delay          [+/-]   :  500   msec.         |
|  Dialing DTMF Timing                                 |
|       Tone On         [+/-]   :  160   msec.         |
|       Tone Off        [+/-]   :  80    msec.         |
|  ANI Transmit Timing  [+/-]   :  ANI OFF             |
|                                                      |
+------------------------------------------------------+
|      <OK>         <Cancel>         <Help>            |
+------------------------------------------------------+
)");
  EXPECT_TRUE(inverse(dtmf_row(2), label_col));
  EXPECT_TRUE(inverse(dtmf_row(2), value_col + 1));
}

TEST_F(DtmfWindow, FiveStopsWithoutTheAniCodeRow) {
  // With ANI OFF there are five stops, so Up from Auto PTT wraps to ANI Transmit Timing in window
  // row 7.
  term.key(KeyName::up);
  run();
  EXPECT_TRUE(inverse(dtmf_row(7), label_col));
}

TEST_F(DtmfWindow, SpaceTogglesAutoPtt) {
  term.ch(' ');
  run();
  EXPECT_EQ(text(dtmf_row(2), value_col, 9), " ENABLE  ");
}

// Two Downs reach Tone On; "+" moves 160 to 300, and Tone Off 80 is raised to 160 to go with it.
// From 300/300, "-" gives 160 and Tone Off 80.
TEST_F(DtmfWindow, ToneOnSkipsFrom160To300AndBack) {
  term.key(KeyName::down).key(KeyName::down).ch('+');
  run();
  EXPECT_EQ(text(dtmf_row(5), value_col, 5), " 300 ");
  EXPECT_EQ(text(dtmf_row(6), value_col, 5), " 160 ");  // 80 no longer pairs with 300
  EXPECT_TRUE(normal(dtmf_row(6), value_col + 1));
  EXPECT_TRUE(inverse(dtmf_row(5), value_col + 1));

  CommonScreen down;
  down.app.data.common.dtmf_tone_on = 300;
  down.app.data.common.dtmf_tone_off = 300;
  down.term.key(KeyName::down).key(KeyName::down).ch('-').key(KeyName::enter);
  common::edit_dtmf(down.app);
  EXPECT_EQ(down.app.data.common.dtmf_tone_on, 160);
  EXPECT_EQ(down.app.data.common.dtmf_tone_off, 80);
}

TEST_F(DtmfWindow, ToneOnBelow80WrapsAndCorrectsToneOff) {
  // Tone On 80 with "-" wraps to 1200, and Tone Off is raised from 80 to 600.
  app.data.common.dtmf_tone_on = 80;
  app.data.common.dtmf_tone_off = 80;
  term.key(KeyName::down).key(KeyName::down).ch('-').key(KeyName::enter);
  common::edit_dtmf(app);
  EXPECT_EQ(app.data.common.dtmf_tone_on, 1200);
  EXPECT_EQ(app.data.common.dtmf_tone_off, 600);
}

TEST_F(DtmfWindow, ToneOffStepsCorrectToneOn) {
  app.data.common.dtmf_tone_on = 80;
  app.data.common.dtmf_tone_off = 40;
  // Up wraps to ANI Transmit Timing and a second Up reaches Tone Off. 40 with "+" becomes 80 and
  // Tone On stays 80; 1200 with "+" wraps to 40, and Tone On becomes 80.
  term.key(KeyName::up).key(KeyName::up).ch('+');  // Tone Off 80, Tone On stays 80
  run();
  EXPECT_EQ(text(dtmf_row(6), value_col, 4), " 80 ");
  EXPECT_EQ(text(dtmf_row(5), value_col, 4), " 80 ");

  CommonScreen wrap;
  wrap.app.data.common.dtmf_tone_on = 1200;
  wrap.app.data.common.dtmf_tone_off = 1200;
  wrap.term.key(KeyName::up).key(KeyName::up).ch('+').key(KeyName::enter);
  common::edit_dtmf(wrap.app);
  EXPECT_EQ(wrap.app.data.common.dtmf_tone_off, 40);
  EXPECT_EQ(wrap.app.data.common.dtmf_tone_on, 80);
}

TEST_F(DtmfWindow, FirstDelayWraps) {
  // First Delay 2550 with "+" wraps to 50.
  app.data.common.first_delay = 2550;
  term.key(KeyName::down).ch('+').key(KeyName::enter);
  common::edit_dtmf(app);
  EXPECT_EQ(app.data.common.first_delay, 50);
}

TEST_F(DtmfWindow, AniTransmitTimingAddsAndRemovesTheCodeRow) {
  // "-" gives PTT ON/OFF and adds the ANI code row. In the second app, "+" returns to ANI OFF and
  // removes the row, so Down from stop 5 wraps to Auto PTT.
  term.key(KeyName::up).ch('-');
  run();
  EXPECT_EQ(text(dtmf_row(7), value_col, 12), " PTT ON/OFF ");
  EXPECT_EQ(text(dtmf_row(8), label_col, 12), "ANI code  : ");

  CommonScreen back;
  back.term.key(KeyName::up).ch('-').ch('+').key(KeyName::down);
  common::edit_dtmf(back.app);
  EXPECT_TRUE(back.term.ran_out());
  EXPECT_EQ(back.text(dtmf_row(7), value_col, 9), " ANI OFF ");
  EXPECT_EQ(back.text(dtmf_row(8), label_col, 46), std::string(46, ' '));
  EXPECT_TRUE(back.inverse(dtmf_row(2), label_col));  // Down wrapped past 5 stops
}

TEST_F(DtmfWindow, AnInvalidAniCodeKeepsTheWindowOpenOnOk) {
  // "E" is not allowed in a code. OK shows the message and Enter acknowledges it; the window stays
  // open with nothing stored, button 0, focus on field 6 and the typed text kept.
  open_code_field();
  term.type("12E4").key(KeyName::enter);  // OK: the message
  term.key(KeyName::enter);               // acknowledged
  const model::CommonData before = app.data.common;
  run();
  EXPECT_EQ(app.data.common, before);
  EXPECT_EQ(app.focus_sub.current_button, 0);
  EXPECT_EQ(app.focus_sub.current_edit_field, 6);
  EXPECT_TRUE(inverse(dtmf_row(8), label_col));
  EXPECT_EQ(text(dtmf_row(8), code_col, 4), "12E4");
}

TEST_F(DtmfWindow, TheMessageNamesTheAllowedCharacters) {
  open_code_field();
  term.type("12E4").key(KeyName::enter);
  run();
  EXPECT_TRUE(term.shows("Invalid ANI Code"));
  EXPECT_TRUE(term.shows("ANI code should only contain 0-9, A-D, *, #"));
}

TEST_F(DtmfWindow, AValidAniCodeIsWrittenWithTheOtherValues) {
  // One "-" from ANI OFF stores ani_transmit_timing 4, and the valid code is written with spaces
  // filling the rest.
  open_code_field();
  term.type("12*#").key(KeyName::enter);
  common::edit_dtmf(app);
  EXPECT_EQ(app.data.common.ani_transmit_timing, 4);
  EXPECT_EQ(app.data.common.ani_code.substr(0, 4), "12*#");
  EXPECT_EQ(app.data.common.ani_code.find_first_not_of(' ', 4), std::string::npos);
}

TEST_F(DtmfWindow, AnInvalidCodeStopsUpAndDown) {
  open_code_field();
  // Down with the invalid "9Z" shows the message, and after Enter the focus is still on field 6.
  term.type("9Z").key(KeyName::down).key(KeyName::enter);  // message, acknowledged
  run();
  EXPECT_EQ(app.focus_sub.current_edit_field, 6);
  EXPECT_TRUE(inverse(dtmf_row(8), label_col));
}

TEST_F(DtmfWindow, AnInvalidCodeDoesNotStopTabClicksOrEsc) {
  open_code_field();
  // Tab with an invalid code moves to button 1 without a message; a click on First Delay moves to
  // field 2 without one; Esc drops everything.
  term.type("E").key(KeyName::tab);
  run();
  EXPECT_EQ(app.focus_sub.current_button, 1);
  EXPECT_FALSE(term.shows("Invalid ANI Code"));

  CommonScreen click;
  for (int i = 0; i < 4; ++i) click.term.key(KeyName::down);
  click.term.ch('-').key(KeyName::down).type("E");
  click.term.click(dtmf_row(3), value_col + 1);
  common::edit_dtmf(click.app);
  EXPECT_TRUE(click.term.ran_out());
  EXPECT_EQ(click.app.focus_sub.current_edit_field, 2);
  EXPECT_FALSE(click.term.shows("Invalid ANI Code"));

  CommonScreen esc;
  for (int i = 0; i < 4; ++i) esc.term.key(KeyName::down);
  esc.term.ch('-').key(KeyName::down).type("E").key(KeyName::escape);
  const model::CommonData before = esc.app.data.common;
  common::edit_dtmf(esc.app);
  EXPECT_EQ(esc.app.data.common, before);
}

TEST_F(DtmfWindow, ClosingTheCodeRowDropsTextNotYetChecked) {
  // Code row shown with "123" stored. Up from Auto PTT reaches the code row, which is checked and
  // passes; "9" is typed, then a click on ANI Transmit Timing skips the check. "-" there takes it
  // to 1 and hides the row, so the unchecked text is dropped and "123" is stored.
  app.data.common.ani_transmit_timing = 2;
  app.data.common.ani_code = "123";
  // Up into the code field (the code is checked on the way), type, click ANI Transmit
  // Timing (no check), "-" to ANI OFF.
  term.key(KeyName::up).type("9").click(dtmf_row(7), value_col + 1).ch('-');
  term.key(KeyName::enter);
  common::edit_dtmf(app);
  EXPECT_EQ(app.data.common.ani_transmit_timing, 1);
  EXPECT_EQ(app.data.common.ani_code.substr(0, 3), "123");
  EXPECT_EQ(app.data.common.ani_code.find_first_not_of(' ', 3), std::string::npos);
}

TEST_F(DtmfWindow, Vr580PutsTheWindowOneRowLower) {
  // On a VR580 the DTMF window sits one screen row lower, title and values alike.
  app.data.radio_model = model::model_vr580;
  run();
  EXPECT_EQ(text(dtmf_row(0) + 1, 24 + 23, 4), "DTMF");
  EXPECT_EQ(text(dtmf_row(2) + 1, value_col, 9), " DISABLE ");
}

}  // namespace
}  // namespace common_test
