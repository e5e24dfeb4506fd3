// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_checks.h"

#include <gtest/gtest.h>

#include "channel/channel_problem_messages.h"

namespace {

using namespace channel;
using model::band_uhf;
using model::band_vhf;
using model::model_kv7700;
using model::model_vr580;

// A UHF channel whose RX and TX both lie inside the 402-512 MHz range, so it passes check_channel
// with default common data. Tests take it as the clean base and add one fault at a time.
ChannelWorkingCopy uhf_channel() {
  ChannelWorkingCopy c;
  c.rx_text = "450.0125";
  c.tx_text = "455.0125";
  return c;
}

// The message the channel editor shows for a problem on a radio of `radio_model`.
ChannelProblemMessage shown(const ChannelProblem& problem, int radio_model = model_kv7700) {
  // The row of the emergency-code message box depends on the model. The same bad code gets a box
  // at row 18 on the KV7700 (the FieldOrder steps) and at row 19 on the VR580 (the last part of
  // the ANI test).
  return channel_problem_message(problem, editor_emergency_code_box_row(radio_model));
}

// A time_out_timer of 2 is taken here as ON. The FieldOrder steps set it to 1 to get the "Time Out
// Timer ... is OFF" refusals for the TX timer and the TX INH timer.
model::CommonData time_out_timer_on() {
  model::CommonData common;
  common.time_out_timer = 2;
  return common;
}

TEST(ChannelChecks, ValidAndEmptyChannelsPass) {
  EXPECT_FALSE(check_channel(uhf_channel(), {}, band_uhf));
  ChannelWorkingCopy empty;  // RX 000.0000 with settings the checks would refuse
  empty.tx_tone_type = 2;
  empty.rx_text = "___.____";
  // Blank-filled RX text counts as an empty channel too, so the refused TX tone type is never
  // looked at.
  EXPECT_FALSE(check_channel(empty, {}, band_uhf));
}

// Both ends of each band are inclusive. 401.9999 fails and 402.0000 passes, and 512.0000 passes as
// TX. On VHF, TX 176 fails against the 138-175 range.
TEST(ChannelChecks, RangesOfBothBands) {
  ChannelWorkingCopy c = uhf_channel();
  c.rx_text = "401.9999";
  auto p = check_channel(c, {}, band_uhf);
  ASSERT_TRUE(p);
  // The check says what is wrong; the editor chooses the words and the box.
  EXPECT_EQ(*p,
            (ChannelProblem{ChannelFault::rx_out_of_range, ChannelField::rx_frequency, band_uhf}));
  EXPECT_EQ(shown(*p).text, "RX frequency is out of range [402-512] MHz");
  EXPECT_EQ(p->field, ChannelField::rx_frequency);
  // Each field's box sits on its own row: the RX frequency box starts at row 8 and the TX
  // frequency box at row 10.
  EXPECT_EQ(shown(*p).box, (BoxRect{8, 31, 11, 77}));
  EXPECT_FALSE(shown(*p).shared_message);

  c.rx_text = "402.0000";
  c.tx_text = "512.0000";
  EXPECT_FALSE(check_channel(c, {}, band_uhf));

  ChannelWorkingCopy v;
  v.rx_text = "146.5200";
  v.tx_text = "176.0000";
  // The RX of 146.52 lies inside 138-175, so the first fault found is on TX. That also shows that
  // the RX range check runs before the TX one.
  p = check_channel(v, {}, band_vhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(shown(*p).text, "TX frequency is out of range [138-175] MHz");
  EXPECT_EQ(p->field, ChannelField::tx_frequency);
  EXPECT_EQ(shown(*p).box, (BoxRect{10, 31, 13, 77}));
}

// Each row adds one fault to a channel that already has all the faults of the rows below
// it, so every row also shows that its test comes before all later ones.
TEST(ChannelChecks, FieldOrderOfTheEditor) {
  // add_fault changes the channel, the common data or both. field, message and box are what the
  // newest problem must report once that fault is present.
  struct Step {
    void (*add_fault)(ChannelWorkingCopy&, model::CommonData&);
    ChannelField field;
    const char* message;
    BoxRect box;
  };
  const Step steps[] = {
      {[](ChannelWorkingCopy& c, model::CommonData&) { c.emergency_code_text = "12E"; },
       ChannelField::emergency_code,
       "Invalid Emergency Code|Emergency code should only contain 0-9, A-D, *, #|",
       {18, 24, 22, 77}},
      {[](ChannelWorkingCopy&, model::CommonData& k) { k.ani_transmit_timing = 1; },
       ChannelField::emergency_code,  // the ANI test needs ANI, not EMERGENCY: no change yet
       "Invalid Emergency Code|Emergency code should only contain 0-9, A-D, *, #|",
       {18, 24, 22, 77}},
      {[](ChannelWorkingCopy& c, model::CommonData&) { c.alphabet_text = "A.B"; },
       ChannelField::alphabet,
       "Invalid Alphabet|Alphabet should only contain 0-9, A-Z, *, #|",
       {16, 29, 20, 77}},
      {[](ChannelWorkingCopy& c, model::CommonData&) { c.lockout = 3; },
       ChannelField::lockout,
       "You cannot select TONE BUSY LOCK OUT|while RX Tone Type is OFF|",
       {14, 34, 18, 76}},
      {[](ChannelWorkingCopy& c, model::CommonData&) { c.tx_inhibit_timer = 2; },
       ChannelField::tx_inhibit_timer,
       "You cannot select TX INH timer|while TX Timer is OFF|",
       {13, 31, 17, 68}},
      {[](ChannelWorkingCopy& c, model::CommonData&) { c.tx_text = "000.0000"; },
       ChannelField::tx_inhibit_timer,
       "You cannot select TX INH timer|while TX frequency equals zero|",
       {13, 31, 17, 68}},
      {[](ChannelWorkingCopy&, model::CommonData& k) { k.time_out_timer = 1; },
       ChannelField::tx_inhibit_timer,
       "You cannot select TX INH timer for this channel|if Time Out Timer in Common Data is "
       "OFF|",
       {13, 22, 17, 74}},
      {[](ChannelWorkingCopy& c, model::CommonData&) { c.tx_timer = 2; },
       ChannelField::tx_timer,
       "You cannot select TX timer for this channel|if Time Out Timer in Common Data is OFF|",
       {12, 22, 16, 70}},
      {[](ChannelWorkingCopy& c, model::CommonData&) { c.tx_tone_type = 2; },
       ChannelField::tx_tone_type,
       "You cannot select TX tone type|while TX frequency equals zero|",
       {11, 31, 15, 68}},
  };
  // The channel starts as EMERGENCY with ANI transmit timing on. This lets the second step turn
  // ANI off and show that an EMERGENCY channel still reports only its bad code.
  ChannelWorkingCopy c = uhf_channel();
  c.ani_emergency = 3;
  model::CommonData common = time_out_timer_on();
  common.ani_transmit_timing = 2;
  // Worked trace: at the third step the channel holds the bad code "12E" and the alphabet "A.B",
  // and the alphabet is reported. Steps five to seven keep reporting tx_inhibit_timer, but each
  // new fault changes the reason given: TX Timer OFF, then TX frequency zero, then Time Out Timer
  // OFF.
  for (const Step& s : steps) {
    s.add_fault(c, common);
    auto p = check_channel(c, common, band_uhf);
    ASSERT_TRUE(p) << s.message;
    EXPECT_EQ(p->field, s.field) << s.message;
    EXPECT_EQ(shown(*p).text, s.message);
    EXPECT_EQ(shown(*p).box, s.box) << s.message;
  }
}

// Even with the time-out timer on, an empty TX text counts as a zero frequency, so a TX timer is
// refused with its own box at row 12. Once TX has a frequency, the TX timer and the TX INH timer
// pass together.
TEST(ChannelChecks, TimerRulesWithTheTimeOutTimerOn) {
  model::CommonData common = time_out_timer_on();
  ChannelWorkingCopy c = uhf_channel();
  c.tx_text = "";
  c.tx_timer = 2;
  auto p = check_channel(c, common, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(shown(*p).text, "You cannot select TX timer|while TX frequency equals zero|");
  EXPECT_EQ(shown(*p).box, (BoxRect{12, 31, 16, 68}));

  c = uhf_channel();
  c.tx_timer = 2;
  c.tx_inhibit_timer = 2;
  EXPECT_FALSE(check_channel(c, common, band_uhf));
}

// ANI is refused while ANI transmit timing is off. Once timing is on, a blank ani_code gives the
// shared reminder instead, and " 12" with a leading blank is enough. EMERGENCY needs a non-blank
// code built only from 0-9, A-D, * and #.
TEST(ChannelChecks, AniAndTheMissingCodeReminders) {
  ChannelWorkingCopy c = uhf_channel();
  model::CommonData common;  // ANI OFF, ani_code of three blanks
  c.ani_emergency = 2;
  auto p = check_channel(c, common, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(shown(*p, model_vr580).text, "You cannot select ANI while ANI|in DTMF is OFF|");
  EXPECT_EQ(p->field, ChannelField::ani_emergency);
  EXPECT_FALSE(shown(*p, model_vr580).shared_message);

  common.ani_transmit_timing = 2;
  p = check_channel(c, common, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(shown(*p, model_vr580).text,
            "Please enter the ANI code in the|Common Data menu before select ANI");
  EXPECT_EQ(shown(*p, model_vr580).shared_message, common::Message::ani_code);
  EXPECT_EQ(shown(*p, model_vr580).box, (BoxRect{18, 14, 21, 70}));
  EXPECT_EQ(p->field, ChannelField::ani_emergency);
  common.ani_code = " 12";
  EXPECT_FALSE(check_channel(c, common, band_uhf));

  c.ani_emergency = 3;
  c.emergency_code_text = "    ";
  p = check_channel(c, common, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(shown(*p, model_vr580).text, "Please enter the EMERGENCY code");
  EXPECT_EQ(shown(*p, model_vr580).shared_message, common::Message::emergency_code);
  EXPECT_EQ(shown(*p, model_vr580).box, (BoxRect{18, 14, 20, 66}));
  EXPECT_EQ(p->field, ChannelField::ani_emergency);

  c.emergency_code_text = "12AD*#";
  EXPECT_FALSE(check_channel(c, common, band_uhf));
  c.emergency_code_text = "12Q";
  p = check_channel(c, common, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(shown(*p, model_vr580).box, (BoxRect{19, 24, 23, 77}));  // one row lower on the VR580

  // A bad code is not looked at while the field does not exist.
  c.ani_emergency = 1;
  EXPECT_FALSE(check_channel(c, common, band_uhf));
}

// check_copied_channel, unlike check_channel, checks a channel whose RX is zero. It checks the
// alphabet first, then the emergency code, then the RX tone type, then the TX tone type. Once
// every one of these is fixed, the empty channel passes.
TEST(ChannelChecks, CopyOrderPutsCharactersBeforeSettings) {
  ChannelWorkingCopy c;
  c.rx_text = "000.0000";
  c.rx_tone_type = 2;
  c.tx_tone_type = 2;
  c.alphabet_text = "A.";
  auto p = check_copied_channel(c, {}, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->field, ChannelField::alphabet);

  c.alphabet_text = "AB";
  c.ani_emergency = 3;
  c.emergency_code_text = "E";
  p = check_copied_channel(c, {}, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->field, ChannelField::emergency_code);
  EXPECT_EQ(channel_problem_message(*p, copy_emergency_code_box_row).box,
            (BoxRect{19, 24, 23, 77}));

  c.emergency_code_text = "1";
  p = check_copied_channel(c, {}, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(channel_problem_message(*p, copy_emergency_code_box_row).text,
            "You cannot select RX tone type|while RX frequency equals zero|");
  EXPECT_EQ(channel_problem_message(*p, copy_emergency_code_box_row).box, (BoxRect{9, 31, 13, 68}));
  EXPECT_EQ(p->field, ChannelField::rx_tone_type);

  c.rx_tone_type = 1;
  p = check_copied_channel(c, {}, band_uhf);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->field, ChannelField::tx_tone_type);

  c.tx_tone_type = 1;
  EXPECT_FALSE(check_copied_channel(c, {}, band_uhf));  // an empty channel may be copied
}

// The VR580 numbers its ANI/Emergency and Emergency Code fields one higher than the KV7700, 12 and
// 13 against 11 and 12. TX Low Power has number 0 on the KV7700, and its row appears only on the
// VR580 in the screen test.
TEST(ChannelChecks, FieldNumbersFollowTheModel) {
  EXPECT_EQ(channel_field_number(ChannelField::ani_emergency, model_kv7700), 11);
  EXPECT_EQ(channel_field_number(ChannelField::ani_emergency, model_vr580), 12);
  EXPECT_EQ(channel_field_number(ChannelField::emergency_code, model_kv7700), 12);
  EXPECT_EQ(channel_field_number(ChannelField::emergency_code, model_vr580), 13);
  EXPECT_EQ(channel_field_number(ChannelField::tx_low_power, model_kv7700), 0);
  EXPECT_EQ(channel_field_number(ChannelField::lockout, model_vr580), 7);
  EXPECT_EQ(channel_field_number(ChannelField::tx_tone, model_vr580), 15);
}

}  // namespace
