// SPDX-License-Identifier: GPL-3.0-or-later
// The consistency checks of one channel as the channel editor holds it on screen, in the two
// orders the program uses: before the editor writes a channel back, and before the channel
// copy stores the channel on screen elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/shared_messages.h"
#include "model/programming_data.h"

namespace channel {

// The channel editor's working copy: the four typed texts and the ten choice codes.
struct ChannelWorkingCopy {
  std::string rx_text = "000.0000";
  std::string tx_text = "000.0000";
  std::string alphabet_text = " ";
  std::string emergency_code_text = " ";
  std::int16_t rx_tone_type = 1;
  std::int16_t tx_tone_type = 1;
  std::int16_t rx_tone_code = 1;
  std::int16_t tx_tone_code = 1;
  std::int16_t tx_timer = 1;
  std::int16_t tx_inhibit_timer = 1;
  std::int16_t lockout = 1;
  std::int16_t priority = 1;
  std::int16_t tx_low_power = 1;
  std::int16_t ani_emergency = 1;

  bool operator==(const ChannelWorkingCopy&) const = default;
};

// The fields of the CHANNEL DATA window by meaning; channel_field_number gives the edit field
// handle, which depends on the model below the Emergency Channel row.
enum class ChannelField {
  rx_frequency,
  rx_tone_type,
  tx_frequency,
  tx_tone_type,
  tx_timer,
  tx_inhibit_timer,
  lockout,
  priority,
  alphabet,
  emergency_channel,
  tx_low_power,
  ani_emergency,
  emergency_code,
  rx_tone,
  tx_tone,
};

// 1..15; 0 for TX Low Power on the KV7700, which has no such field.
int channel_field_number(ChannelField field, int radio_model);

// What a check finds wrong with a channel; the windows that show it choose its words and box
// (channel_problem_messages.h).
enum class ChannelFault {
  rx_out_of_range,
  tx_out_of_range,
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
  emergency_code_missing,  // EMERGENCY chosen with a blank code
  ani_code_missing,        // ANI chosen while the common ANI code is blank
};

struct ChannelProblem {
  ChannelFault fault;
  ChannelField field;  // the field that gets the focus
  int band = 0;        // the band whose range a frequency is out of (the two range faults)
  bool operator==(const ChannelProblem&) const = default;
};

// The checks made before the channel editor writes its working copy back (OK, Goto,
// Previous, Next), in field order, then the two missing-code reminders. A channel whose RX
// value is not above 0 is empty and is not checked (nullopt).
std::optional<ChannelProblem> check_channel(const ChannelWorkingCopy& channel,
                                            const model::CommonData& common, int band);

// The checks made before the channel copy stores the channel on screen (End: Copy from the
// channel being edited): the ranges and characters first, then the settings that need a
// frequency, a tone or the time-out timer.
std::optional<ChannelProblem> check_copied_channel(const ChannelWorkingCopy& channel,
                                                   const model::CommonData& common, int band);

}  // namespace channel
