// SPDX-License-Identifier: GPL-3.0-or-later
// The channel checks: each test once, and the two orders in which the editor and the copy
// run them.
#include "channel/channel_checks.h"

#include <initializer_list>

#include "model/frequency_text.h"
#include "model/value_lists.h"

namespace channel {

namespace {

// An empty text also counts as blank, since searching "" finds no non-space character.
bool blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The values of the channel's frequency texts, read once for all of its tests.
struct Frequencies {
  double rx = 0.0;
  double tx = 0.0;
};

// One test: the fault when the channel has it.
bool has_fault(ChannelFault fault, const ChannelWorkingCopy& c, Frequencies f,
               const model::CommonData& common, int band) {
  using T = ChannelFault;
  // A frequency counts as missing only when its value is exactly 0.0. The time-out timer counts as
  // off when its choice code is 1.
  const bool no_rx = f.rx == 0.0;
  const bool no_tx = f.tx == 0.0;
  const bool tot_off = common.time_out_timer == 1;
  switch (fault) {
    case T::rx_out_of_range:
      return model::megahertz_out_of_range(f.rx, band);
    case T::tx_out_of_range:
      return model::megahertz_out_of_range(f.tx, band);
    case T::rx_tone_without_rx:
      return no_rx && c.rx_tone_type > model::tone_type_none;
    case T::tx_tone_without_tx:
      return no_tx && c.tx_tone_type > model::tone_type_none;
    case T::tx_timer_without_time_out_timer:
      // Only timer code 2 needs the time-out timer. Any code above 1 needs a TX frequency.
      return tot_off && c.tx_timer == 2;
    case T::tx_timer_without_tx:
      return no_tx && c.tx_timer > 1;
    case T::tx_inhibit_without_time_out_timer:
      return tot_off && c.tx_inhibit_timer == 2;
    case T::tx_inhibit_without_tx:
      return no_tx && c.tx_inhibit_timer > 1;
    case T::tx_inhibit_without_tx_timer:
      // The inhibit timer is faulty when set above 1 while the TX timer is left at code 1.
      return c.tx_inhibit_timer > 1 && c.tx_timer == 1;
    case T::tone_lockout_without_rx_tone:
      return c.lockout == 3 && c.rx_tone_type == model::tone_type_none;
    case T::alphabet_characters:
      return model::alphabet_has_bad_char(c.alphabet_text);
    case T::ani_without_ani_timing:
      return c.ani_emergency == 2 && common.ani_transmit_timing == 1;
    case T::emergency_code_characters:
      // The Emergency Code field exists only while ANI/Emergency is EMERGENCY.
      return c.ani_emergency == 3 && model::code_has_bad_char(c.emergency_code_text);
    case T::emergency_code_missing:
      // A code made only of spaces, like the default " ", is missing.
      return c.ani_emergency == 3 && blank(c.emergency_code_text);
    case T::ani_code_missing:
      // This looks at the common ANI code, not the channel's, so one blank common code flags every
      // channel set to ANI.
      return c.ani_emergency == 2 && blank(common.ani_code);
  }
  // Reached only by a value outside the enumeration, since the switch above covers every fault.
  return false;
}

// The field each fault sends the focus to.
ChannelField field_of(ChannelFault fault) {
  using T = ChannelFault;
  using F = ChannelField;
  // clang-format off
  switch (fault) {
    // Several faults share a field. For example, all three inhibit-timer faults send the focus to
    // TX Inhibit Timer.
    case T::rx_out_of_range: return F::rx_frequency;
    case T::tx_out_of_range: return F::tx_frequency;
    case T::rx_tone_without_rx: return F::rx_tone_type;
    case T::tx_tone_without_tx: return F::tx_tone_type;
    case T::tx_timer_without_time_out_timer: case T::tx_timer_without_tx: return F::tx_timer;
    case T::tx_inhibit_without_time_out_timer: case T::tx_inhibit_without_tx:
    case T::tx_inhibit_without_tx_timer: return F::tx_inhibit_timer;
    case T::tone_lockout_without_rx_tone: return F::lockout;
    case T::alphabet_characters: return F::alphabet;
    case T::emergency_code_characters: return F::emergency_code;
    case T::ani_without_ani_timing: case T::emergency_code_missing: case T::ani_code_missing:
      return F::ani_emergency;
  }
  // clang-format on
  return F::rx_frequency;
}

Frequencies frequencies_of(const ChannelWorkingCopy& c) {
  // Both texts are converted once, so that each test in an order does not parse them again.
  return {model::frequency_value(c.rx_text), model::frequency_value(c.tx_text)};
}

std::optional<ChannelProblem> first_problem(std::initializer_list<ChannelFault> order,
                                            const ChannelWorkingCopy& c, Frequencies f,
                                            const model::CommonData& common, int band) {
  // The order decides which fault is reported when a channel has several. The band is always
  // copied in, but it matters only for the two range faults.
  for (ChannelFault fault : order)
    if (has_fault(fault, c, f, common, band)) return ChannelProblem{fault, field_of(fault), band};
  return std::nullopt;
}

}  // namespace
int channel_field_number(ChannelField field, int radio_model) {
  // On the VR580, TX Low Power takes number 11 and pushes ANI/Emergency to 12 and Emergency Code
  // to 13. On other models those two are 11 and 12. RX Tone and TX Tone stay 14 and 15 on both.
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
                                            const model::CommonData& common, int band) {
  const Frequencies f = frequencies_of(c);
  // A zero or negative RX value skips every check, even a TX tone with no TX. Because RX is known
  // to be above 0 past this point, rx_tone_without_rx is left out of the order.
  if (!(f.rx > 0.0)) return std::nullopt;
  using T = ChannelFault;
  return first_problem(
      {T::rx_out_of_range, T::tx_out_of_range, T::tx_tone_without_tx,
       T::tx_timer_without_time_out_timer, T::tx_timer_without_tx,
       T::tx_inhibit_without_time_out_timer, T::tx_inhibit_without_tx,
       T::tx_inhibit_without_tx_timer, T::tone_lockout_without_rx_tone, T::alphabet_characters,
       T::ani_without_ani_timing, T::emergency_code_characters, T::emergency_code_missing,
       T::ani_code_missing},
      c, f, common, band);
}

std::optional<ChannelProblem> check_copied_channel(const ChannelWorkingCopy& c,
                                                   const model::CommonData& common, int band) {
  using T = ChannelFault;
  // There is no empty-channel gate here, so a channel with RX 000.0000 and an RX tone type chosen
  // fails with rx_tone_without_rx. The ANI timing and missing-code checks are not made at all.
  return first_problem(
      {T::rx_out_of_range, T::tx_out_of_range, T::alphabet_characters, T::emergency_code_characters,
       T::rx_tone_without_rx, T::tx_tone_without_tx, T::tx_timer_without_time_out_timer,
       T::tx_timer_without_tx, T::tx_inhibit_without_time_out_timer, T::tx_inhibit_without_tx,
       T::tx_inhibit_without_tx_timer, T::tone_lockout_without_rx_tone},
      c, frequencies_of(c), common, band);
}

}  // namespace channel
