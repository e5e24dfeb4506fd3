// SPDX-License-Identifier: GPL-3.0-or-later
// The channel checks: each test once, and the two orders in which the editor and the copy
// run them.
#include "channel/channel_checks.h"

#include <initializer_list>

#include "model/frequency_text.h"
#include "model/value_lists.h"

namespace channel {

namespace {

enum class Test {
  rx_range,
  tx_range,
  rx_tone_without_rx,
  tx_tone_without_tx,
  tx_timer_without_time_out_timer,
  tx_timer_without_tx,
  tx_inhibit_without_time_out_timer,
  tx_inhibit_without_tx,
  tx_inhibit_without_tx_timer,
  tone_lockout_without_rx_tone,
  alphabet_characters,
  ani_without_ani_timing,
  emergency_code_characters,
};

// The reminders are shared messages: the box is the one show_message opens.
ChannelProblem reminder(common::Message message) {
  const common::SharedMessage& m = common::shared_message(message);
  return ChannelProblem{
      ChannelField::ani_emergency, std::string(m.text), {m.row1, m.col1, m.row2, m.col2}, message};
}

bool blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// One test; emergency_code_row1 is the top row of its message box, which follows the row of
// the Emergency Code field.
std::optional<ChannelProblem> run_test(Test test, const ChannelWorkingCopy& c,
                                       const model::CommonData& common, int band,
                                       int emergency_code_row1) {
  using F = ChannelField;
  const bool no_rx = model::frequency_value(c.rx_text) == 0.0;
  const bool no_tx = model::frequency_value(c.tx_text) == 0.0;
  const bool tot_off = common.time_out_timer == 1;
  const std::string range = std::string(model::band_range_text(band));
  switch (test) {
    case Test::rx_range:
      if (model::frequency_out_of_range(c.rx_text, band))
        return ChannelProblem{
            F::rx_frequency, "RX frequency is out of range " + range + " MHz", {8, 31, 11, 77}};
      break;
    case Test::tx_range:
      if (model::frequency_out_of_range(c.tx_text, band))
        return ChannelProblem{
            F::tx_frequency, "TX frequency is out of range " + range + " MHz", {10, 31, 13, 77}};
      break;
    case Test::rx_tone_without_rx:
      if (no_rx && c.rx_tone_type > model::tone_type_none)
        return ChannelProblem{F::rx_tone_type,
                              "You cannot select RX tone type|while RX frequency equals zero|",
                              {9, 31, 13, 68}};
      break;
    case Test::tx_tone_without_tx:
      if (no_tx && c.tx_tone_type > model::tone_type_none)
        return ChannelProblem{F::tx_tone_type,
                              "You cannot select TX tone type|while TX frequency equals zero|",
                              {11, 31, 15, 68}};
      break;
    case Test::tx_timer_without_time_out_timer:
      if (tot_off && c.tx_timer == 2)
        return ChannelProblem{F::tx_timer,
                              "You cannot select TX timer for this channel|"
                              "if Time Out Timer in Common Data is OFF|",
                              {12, 22, 16, 70}};
      break;
    case Test::tx_timer_without_tx:
      if (no_tx && c.tx_timer > 1)
        return ChannelProblem{F::tx_timer,
                              "You cannot select TX timer|while TX frequency equals zero|",
                              {12, 31, 16, 68}};
      break;
    case Test::tx_inhibit_without_time_out_timer:
      if (tot_off && c.tx_inhibit_timer == 2)
        return ChannelProblem{F::tx_inhibit_timer,
                              "You cannot select TX INH timer for this channel|"
                              "if Time Out Timer in Common Data is OFF|",
                              {13, 22, 17, 74}};
      break;
    case Test::tx_inhibit_without_tx:
      if (no_tx && c.tx_inhibit_timer > 1)
        return ChannelProblem{F::tx_inhibit_timer,
                              "You cannot select TX INH timer|while TX frequency equals zero|",
                              {13, 31, 17, 68}};
      break;
    case Test::tx_inhibit_without_tx_timer:
      if (c.tx_inhibit_timer > 1 && c.tx_timer == 1)
        return ChannelProblem{F::tx_inhibit_timer,
                              "You cannot select TX INH timer|while TX Timer is OFF|",
                              {13, 31, 17, 68}};
      break;
    case Test::tone_lockout_without_rx_tone:
      if (c.lockout == 3 && c.rx_tone_type == model::tone_type_none)
        return ChannelProblem{F::lockout,
                              "You cannot select TONE BUSY LOCK OUT|while RX Tone Type is OFF|",
                              {14, 34, 18, 76}};
      break;
    case Test::alphabet_characters:
      if (model::alphabet_has_bad_char(c.alphabet_text))
        return ChannelProblem{F::alphabet, std::string(invalid_alphabet_message), {16, 29, 20, 77}};
      break;
    case Test::ani_without_ani_timing:
      if (c.ani_emergency == 2 && common.ani_transmit_timing == 1)
        return ChannelProblem{
            F::ani_emergency, "You cannot select ANI while ANI|in DTMF is OFF|", {16, 29, 20, 77}};
      break;
    case Test::emergency_code_characters:
      // The Emergency Code field exists only while ANI/Emergency is EMERGENCY.
      if (c.ani_emergency == 3 && model::code_has_bad_char(c.emergency_code_text))
        return ChannelProblem{F::emergency_code,
                              std::string(invalid_emergency_code_message),
                              {emergency_code_row1, 24, emergency_code_row1 + 4, 77}};
      break;
  }
  return std::nullopt;
}

std::optional<ChannelProblem> first_problem(std::initializer_list<Test> order,
                                            const ChannelWorkingCopy& c,
                                            const model::CommonData& common, int band,
                                            int emergency_code_row1) {
  for (Test t : order)
    if (auto problem = run_test(t, c, common, band, emergency_code_row1)) return problem;
  return std::nullopt;
}

}  // namespace

int channel_field_number(ChannelField field, int radio_model) {
  const bool vr580 = radio_model == model::model_vr580;
  // clang-format off
  switch (field) {
    case ChannelField::rx_frequency: return 1;
    case ChannelField::rx_tone_type: return 2;
    case ChannelField::tx_frequency: return 3;
    case ChannelField::tx_tone_type: return 4;
    case ChannelField::tx_timer: return 5;
    case ChannelField::tx_inhibit_timer: return 6;
    case ChannelField::lockout: return 7;
    case ChannelField::priority: return 8;
    case ChannelField::alphabet: return 9;
    case ChannelField::emergency_channel: return 10;
    case ChannelField::tx_low_power: return vr580 ? 11 : 0;
    case ChannelField::ani_emergency: return vr580 ? 12 : 11;
    case ChannelField::emergency_code: return vr580 ? 13 : 12;
    case ChannelField::rx_tone: return 14;
    case ChannelField::tx_tone: return 15;
  }
  // clang-format on
  return 0;
}

std::optional<ChannelProblem> check_channel(const ChannelWorkingCopy& c,
                                            const model::CommonData& common, int band,
                                            int radio_model) {
  if (!(model::frequency_value(c.rx_text) > 0.0)) return std::nullopt;
  // The Emergency Code row is one lower on the VR580, which has the TX Low Power row.
  const int code_row1 = radio_model == model::model_vr580 ? 19 : 18;
  auto problem = first_problem(
      {Test::rx_range, Test::tx_range, Test::tx_tone_without_tx,
       Test::tx_timer_without_time_out_timer, Test::tx_timer_without_tx,
       Test::tx_inhibit_without_time_out_timer, Test::tx_inhibit_without_tx,
       Test::tx_inhibit_without_tx_timer, Test::tone_lockout_without_rx_tone,
       Test::alphabet_characters, Test::ani_without_ani_timing, Test::emergency_code_characters},
      c, common, band, code_row1);
  if (problem) return problem;
  if (c.ani_emergency == 3 && blank(c.emergency_code_text))
    return reminder(common::Message::emergency_code);
  if (c.ani_emergency == 2 && blank(common.ani_code)) return reminder(common::Message::ani_code);
  return std::nullopt;
}

std::optional<ChannelProblem> check_copied_channel(const ChannelWorkingCopy& c,
                                                   const model::CommonData& common, int band) {
  return first_problem(
      {Test::rx_range, Test::tx_range, Test::alphabet_characters, Test::emergency_code_characters,
       Test::rx_tone_without_rx, Test::tx_tone_without_tx, Test::tx_timer_without_time_out_timer,
       Test::tx_timer_without_tx, Test::tx_inhibit_without_time_out_timer,
       Test::tx_inhibit_without_tx, Test::tx_inhibit_without_tx_timer,
       Test::tone_lockout_without_rx_tone},
      c, common, band, 19);
}

}  // namespace channel
