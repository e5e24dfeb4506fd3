// SPDX-License-Identifier: GPL-3.0-or-later
// The consistency checks of one channel as the channel editor holds it on screen, in the two
// orders the program uses: before the editor writes a channel back, and before the channel
// copy stores the channel on screen elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Where a message box stands (screen rows and columns).
struct BoxRect {
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  bool operator==(const BoxRect&) const = default;
};

struct ChannelProblem {
  ChannelField field;   // the field that gets the focus
  std::string message;  // alert_box text, style 4, button "OK"
  BoxRect box;
  // A missing-code reminder is one of the shared messages, shown by show_message.
  std::optional<common::Message> shared_message = std::nullopt;
};

// The messages of the character tests of the channel tag and of the emergency code; they
// name exactly the characters each may hold.
inline constexpr std::string_view invalid_alphabet_message =
    "Invalid Alphabet|Alphabet should only contain 0-9, A-Z, *, #|";
inline constexpr std::string_view invalid_emergency_code_message =
    "Invalid Emergency Code|Emergency code should only contain 0-9, A-D, *, #|";

// The checks made before the channel editor writes its working copy back (OK, Goto,
// Previous, Next), in field order, then the two missing-code reminders. A channel whose RX
// value is not above 0 is empty and is not checked (nullopt).
std::optional<ChannelProblem> check_channel(const ChannelWorkingCopy& channel,
                                            const model::CommonData& common, int band,
                                            int radio_model);

// The checks made before the channel copy stores the channel on screen (End: Copy from the
// channel being edited): the ranges and characters first, then the settings that need a
// frequency, a tone or the time-out timer.
std::optional<ChannelProblem> check_copied_channel(const ChannelWorkingCopy& channel,
                                                   const model::CommonData& common, int band);

}  // namespace channel
