// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the channel editor that do not depend on the screen: how the tone types hold
// each other in check, the automatic copies when leaving a field, the wrap-around between
// channels and the write-back with its PRIORITY and emergency rules.
#pragma once

#include <cstdint>

#include "channel/screen_channel.h"
#include "model/programming_data.h"
#include "model/value_lists.h"

namespace channel {

// After "+" or "-" changed a tone type from old_type to new_type: the tone code goes back to
// the first entry of its list unless the type only changed between DCS INVERT and DCS
// NONINVERT, which share the code list.
void settle_tone_code(int old_type, int new_type, std::int16_t& code);

// After rx_tone_type was stepped away from old_type: settles rx_tone_code, and a TX tone
// type that can no longer go with the RX tone type (CTCSS against DCS) falls back to NO
// TONE. Returns true when it did.
bool couple_rx_tone_type(ScreenChannel& shown, int old_type);

// The TX tone type that a step in `direction` lands on, given the result of
// the plain step: CTCSS and DCS are never mixed, so the step passes over the kind that the
// RX tone type excludes, in the direction of the key.
std::int16_t couple_tx_tone_type(std::int16_t stepped, int rx_tone_type,
                                 model::StepDirection direction);

// Space on Emergency Channel. Switching off the emergency channel while ANI/Emergency shows
// EMERGENCY also turns that OFF; returns true when it did.
bool toggle_emergency_switch(ScreenChannel& shown);

// "+"/"-" on ANI/Emergency once the channel is the emergency channel steps among OFF, ANI and
// EMERGENCY (`stepped` is that step); otherwise only OFF and ANI alternate.
std::int16_t next_ani_emergency(const ScreenChannel& shown, std::int16_t stepped);

// Leaving RX Frequency with Up or Down on a channel without TX frequency: the TX frequency
// becomes the RX text. Returns true when it did.
bool fill_tx_frequency(ScreenChannel& shown, double rx_value);

// Whether a channel holds a TX tone that differs from its RX tone (a split-tone channel).
bool has_split_tone(const model::ChannelRecord& channel);

// Leaving RX Tone Type (field 2) or the RX tone code (field 14) with Up or Down: the first
// time per displayed channel the RX tone is copied to TX, unless the channel was shown with
// a split tone, whose TX tone stays. Returns true when it was.
bool copy_rx_tone(ScreenChannel& shown, int leaving_field);

struct ChannelPosition {
  int channel = 1;
  int record = 1;
};
// Previous and Next within a group of `count` channels, wrapping at both ends.
ChannelPosition previous_channel(ChannelPosition at, int count);
ChannelPosition next_channel(ChannelPosition at, int count);

// Stores `stored` into record `edit_record` of group `group`. With emergency_switch 2 the
// channel becomes the one emergency channel (the previous one loses EMERGENCY and its code);
// with 1 it cannot send the emergency code and no longer holds the designation. A channel
// set to PRIORITY 1 or 2 takes it from any other channel of its group.
void write_back_channel(model::ProgrammingData& data, int group, int edit_record,
                        model::ChannelRecord stored, int emergency_switch);

}  // namespace channel
