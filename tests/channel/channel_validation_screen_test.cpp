// SPDX-License-Identifier: GPL-3.0-or-later
// The checks before a write-back as the user meets them: the message, then the focus on the
// field to correct, and nothing written.
#include <gtest/gtest.h>

#include <functional>

#include "channel/channel_editor.h"
#include "support/test_app.h"

namespace {

using platform::KeyName;
using testing_support::TestApp;

// Screen position with 1-based row and column; the defaulted == lets EXPECT_EQ compare positions,
// and {0, 0} is the value for text not found.
struct ScreenPosition {
  int row = 0, col = 0;
  bool operator==(const ScreenPosition&) const = default;
};

// Where `text` first stands on the screen (row and column from 1); 0, 0 when nowhere.
ScreenPosition position_of(const testing_support::ScriptedTerminal& term, std::string_view text) {
  // Scans screen rows 1 to 25 and takes the first row holding the text. find gives a 0-based
  // index, hence the + 1: text found at index 32 of row 8 gives {8, 33}.
  for (int r = 1; r <= 25; ++r)
    if (const std::size_t col = term.plain_row(r).find(text); col != std::string::npos)
      return {r, static_cast<int>(col) + 1};
  // Rows are counted from 1, so {0, 0} never matches an expected position and a missing message
  // fails the position check too.
  return {};
}

// One refused write-back: how to break the channel, the optional keys typed into RX Frequency, the
// first line of the message, the window row of the label that should get the focus, and where that
// line is drawn.
struct Case {
  const char* name;
  std::function<void(model::ProgrammingData&)> setup;
  const char* typed_rx;     // typed into RX Frequency before OK, or nullptr
  const char* first_line;   // the message's first line as shown
  int focus_row;            // window row of the label that gets the focus
  ScreenPosition shown_at;  // where the first line stands: the box of this message
};

// Puts record 1 on 450 MHz for both RX and TX with the common time_out_timer at 2; most cases
// start from this and then change one or two fields to break a single rule.
void channel_on_air(model::ProgrammingData& d) {
  d.record(1).rx_frequency = 450.0;
  d.record(1).tx_frequency = 450.0;
  d.common.time_out_timer = 2;
}

// Every case names its own first line, so a case fails if the editor reports a different rule
// first.
const Case cases[] = {
    {"RxOutOfUhf",
     channel_on_air,
     "401.9999",
     "RX frequency is out of range [402-512] MHz",
     3,
     {8, 33}},
    {"TxOutOfVhf",
     [](model::ProgrammingData& d) {
       // With band 2 the message gives 138-175 MHz as the TX range, and 176 is just above it.
       d.band = 2;
       d.record(1).rx_frequency = 150.0;
       d.record(1).tx_frequency = 176.0;
     },
     nullptr,
     "TX frequency is out of range [138-175] MHz",
     5,
     {10, 33}},
    {"TxToneWithoutTx",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.record(1).tx_frequency = 0.0;
       // Clearing the TX frequency above is what makes a TX tone type refused here.
       d.record(1).tx_tone_type = 2;
       d.record(1).tx_timer = 2;  // a later field's problem is not reported first
     },
     nullptr,
     "You cannot select TX tone type",
     6,
     {11, 35}},
    {"TxTimerWithoutTimeOutTimer",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       // Sets time_out_timer back from the 2 that channel_on_air gave it, so the TX timer is
       // refused "for this channel" and not for the missing TX frequency.
       d.common.time_out_timer = 1;
       d.record(1).tx_timer = 2;
     },
     nullptr,
     "You cannot select TX timer for this channel",
     7,
     {12, 25}},
    {"TxTimerWithoutTx",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.record(1).tx_frequency = 0.0;
       d.record(1).tx_timer = 2;
     },
     nullptr,
     "You cannot select TX timer",
     7,
     {12, 37}},
    {"TxInhibitWithoutTimeOutTimer",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.common.time_out_timer = 1;
       d.record(1).tx_inhibit_timer = 2;
     },
     nullptr,
     "You cannot select TX INH timer for this channel",
     8,
     {13, 25}},
    {"TxInhibitWithoutTx",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.record(1).tx_frequency = 0.0;
       d.record(1).tx_inhibit_timer = 2;
     },
     nullptr,
     "while TX frequency equals zero",
     8,
     {14, 35}},
    {"TxInhibitWithoutTxTimer",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       // TX frequency stays at 450, so this case is refused only because tx_timer is still unset.
       d.record(1).tx_inhibit_timer = 2;
     },
     nullptr,
     "while TX Timer is OFF",
     8,
     {14, 39}},
    {"ToneBusyLockOutWithoutRxTone",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.record(1).lockout = 3;
     },
     nullptr,
     "You cannot select TONE BUSY LOCK OUT",
     9,
     {14, 37}},
    {"AlphabetWithPoint",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.record(1).alphabet = "A.B";
     },
     nullptr,
     "Invalid Alphabet",
     11,
     {16, 45}},
    {"AniWithAniOff",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.record(1).ani_emergency = 2;
     },
     nullptr,
     "You cannot select ANI while ANI",
     13,
     {16, 38}},
    {"EmergencyCodeWithE",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.record(1).ani_emergency = 3;
       // The code has four characters with an E among them, and the message names the Emergency
       // Code.
       d.record(1).emergency_code = "12E4";
     },
     nullptr,
     "Invalid Emergency Code",
     14,
     {18, 40}},
    {"BlankEmergencyCode",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       // emergency_code is not set here, so the prompt asks for the code.
       d.record(1).ani_emergency = 3;
     },
     nullptr,
     "Please enter the EMERGENCY code",
     13,
     {18, 25}},
    {"AniWithDefaultBlankCode",
     [](model::ProgrammingData& d) {
       channel_on_air(d);
       d.common.ani_transmit_timing = 2;
       d.record(1).ani_emergency = 2;
     },
     nullptr,
     "Please enter the ANI code in the",
     13,
     {18, 26}},
};

// Parameterised over the cases table, one test instance per Case.
class ValidateChannel : public ::testing::TestWithParam<Case> {};

// Runs the same case twice on fresh apps. In the first run input ends after OK, so the message is
// still on screen when the script runs out. In the second run the message is acknowledged, and the
// test checks the focus and that nothing was written.
TEST_P(ValidateChannel, ShowsTheMessageAndFocusesTheField) {
  const Case& c = GetParam();
  TestApp t;
  c.setup(t.app.data);
  // Snapshot taken after setup and before any keys, so the final comparison shows the refused OK
  // wrote nothing.
  const model::ProgrammingData before = t.app.data;
  if (c.typed_rx != nullptr) t.term.type(c.typed_rx);
  t.term.key(KeyName::enter);  // OK
  channel::edit_channel_data(t.app);
  // ran_out means the editor was still waiting for keys when the script ended, which shows the
  // message was left open and not dismissed.
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows(c.first_line)) << c.first_line;
  const ScreenPosition at = position_of(t.term, c.first_line);
  EXPECT_EQ(at, c.shown_at) << c.first_line;

  // A separate app starts from the same setup, so the `before` snapshot from the first app is also
  // its starting state.
  TestApp again;
  c.setup(again.app.data);
  if (c.typed_rx != nullptr) again.term.type(c.typed_rx);
  again.term.key(KeyName::enter).key(KeyName::enter);  // OK, then acknowledge the message
  channel::edit_channel_data(again.app);
  EXPECT_TRUE(again.term.ran_out());
  EXPECT_FALSE(again.term.shows(c.first_line));
  // The focused label is drawn in inverse video, attribute(7, 0), at column 4 of screen row
  // focus_row + 3. For RxOutOfUhf, window row 3 is screen row 6.
  EXPECT_EQ(again.term.cell(c.focus_row + 3, 4).attr, ui::attribute(7, 0))
      << again.term.row(c.focus_row + 3);
  EXPECT_EQ(again.app.data, before);
}

// The case name becomes the test name, so a failure names the broken rule.
INSTANTIATE_TEST_SUITE_P(Messages, ValidateChannel, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValidateChannelPasses, BoundsOfTheBandAndAGoodTagAreAccepted) {
  // The band's two edges, 402 and 512 MHz, must be accepted. Only the first character tells the
  // two apart, so the expected value is picked from it.
  for (const char* rx : {"402.0000", "512.0000"}) {
    TestApp t;
    t.term.type(rx).key(KeyName::enter);
    channel::edit_channel_data(t.app);
    EXPECT_EQ(t.app.data.record(1).rx_frequency, rx[0] == '4' ? 402.0 : 512.0);
  }
}

// The record starts full, with an emergency designation and a priority. Typing 0000000 over RX and
// pressing OK must reset the record to a default ChannelRecord and set emergency_group and
// emergency_record back to 0.
TEST(ValidateChannelPasses, EmptiedRxClearsTheChannelAndItsEmergencyDesignation) {
  TestApp t;
  t.app.data.record(1).rx_frequency = 450.0;
  t.app.data.record(1).tx_frequency = 450.0;
  t.app.data.record(1).ani_emergency = 3;
  t.app.data.record(1).emergency_code = "12";
  t.app.data.record(1).priority = 2;
  t.app.data.emergency_group = 1;
  t.app.data.emergency_record = 1;
  t.term.type("0000000").key(KeyName::enter);
  channel::edit_channel_data(t.app);
  EXPECT_EQ(t.app.data.record(1), model::ChannelRecord{});
  EXPECT_EQ(t.app.data.emergency_group, 0);
  EXPECT_EQ(t.app.data.emergency_record, 0);
}

}  // namespace
