// SPDX-License-Identifier: GPL-3.0-or-later
// Tone coupling, automatic copies, wrap-around and write-back of the channel editor.
#include "channel/channel_editor_rules.h"

#include "model/value_lists.h"

namespace channel {

namespace {
// ANI/Emergency value 3, the one with an Emergency Code field.
constexpr int emergency = 3;

bool is_dcs(int tone_type) {
  // Every tone type from tone_type_dcs_invert up counts as DCS.
  return tone_type >= model::tone_type_dcs_invert;
}
}  // namespace

void settle_tone_code(int old_type, int new_type, std::int16_t& code) {
  // The code is reset to 1 only when its list changes; a change between two DCS types keeps it.
  if (old_type == new_type || (is_dcs(old_type) && is_dcs(new_type))) return;
  code = 1;
}

bool couple_rx_tone_type(ScreenChannel& shown, int old_type) {
  settle_tone_code(old_type, shown.rx_tone_type, shown.rx_tone_code);
  // A CTCSS RX with a DCS TX, or the reverse, is mixed: TX drops to NO TONE, and the return value
  // says so.
  const bool mixed = (shown.rx_tone_type == model::tone_type_ctcss && is_dcs(shown.tx_tone_type)) ||
                     (is_dcs(shown.rx_tone_type) && shown.tx_tone_type == model::tone_type_ctcss);
  if (mixed) shown.tx_tone_type = model::tone_type_none;
  return mixed;
}

std::int16_t couple_tx_tone_type(std::int16_t stepped, int rx_tone_type,
                                 model::StepDirection direction) {
  const bool down = direction == model::StepDirection::down;
  // TX skips over a mix with RX. With RX CTCSS, a step onto DCS gives CTCSS going down and NO TONE
  // going up. With RX DCS, a step onto CTCSS gives NO TONE going down and tone_type_dcs_invert
  // going up.
  if (rx_tone_type == model::tone_type_ctcss && is_dcs(stepped))
    return down ? model::tone_type_ctcss : model::tone_type_none;
  if (is_dcs(rx_tone_type) && stepped == model::tone_type_ctcss)
    return down ? model::tone_type_none : model::tone_type_dcs_invert;
  return stepped;
}

bool toggle_emergency_switch(ScreenChannel& shown) {
  // Switching the emergency channel off while ANI/Emergency is 3 drops it to 1, so no code remains
  // without the channel.
  const bool drop_emergency = shown.emergency_switch == 2 && shown.ani_emergency == emergency;
  if (drop_emergency) shown.ani_emergency = 1;
  shown.emergency_switch = shown.emergency_switch == 1 ? 2 : 1;
  return drop_emergency;
}

std::int16_t next_ani_emergency(const ScreenChannel& shown, std::int16_t stepped) {
  // With the switch at 2 the step stands. Otherwise the value alternates between 1 and 2, so 3
  // cannot be reached.
  if (shown.emergency_switch == 2) return stepped;
  return shown.ani_emergency == 1 ? 2 : 1;
}

bool fill_tx_frequency(ScreenChannel& shown, double rx_value) {
  // A TX reference of 1.0 or more means the channel already has a TX frequency, and that one is
  // kept.
  if (shown.tx_reference >= 1.0) return false;
  shown.tx_text = shown.rx_text;
  shown.tx_reference = rx_value;
  return true;
}

// A split tone is a TX tone that differs from RX in type or code.
bool has_split_tone(const model::ChannelRecord& channel) {
  return channel.tx_tone_type > model::tone_type_none &&
         (channel.tx_tone_type != channel.rx_tone_type ||
          channel.tx_tone_code != channel.rx_tone_code);
}

bool copy_rx_tone(ScreenChannel& shown, int leaving_field) {
  // After one copy has been made, no further copy is made while tone_copied stays set.
  if (shown.tone_copied) return false;
  // Like the TX frequency, a TX tone of the channel's own is never overwritten by walking
  // through the fields.
  const bool from_type =
      leaving_field == 2 && shown.rx_tone_type > model::tone_type_none && !shown.split_tone;
  const bool from_code = leaving_field == 14 && shown.tx_tone_type == model::tone_type_none;
  if (!from_type && !from_code) return false;
  shown.tone_copied = true;
  shown.tx_tone_type = shown.rx_tone_type;
  shown.tx_tone_code = shown.rx_tone_code;
  return true;
}

ChannelPosition previous_channel(ChannelPosition at, int count) {
  // Channel 1 wraps to the last channel: with count 8, channel 1 at record 17 gives channel 8 at
  // record 24.
  if (at.channel > 1) return {at.channel - 1, at.record - 1};
  return {count, at.record + count - at.channel};
}

ChannelPosition next_channel(ChannelPosition at, int count) {
  if (at.channel < count) return {at.channel + 1, at.record + 1};
  // The last channel wraps to the first: channel 8 at record 24 gives channel 1 at record 17.
  return {1, at.record - (at.channel - 1)};
}

void write_back_channel(model::ProgrammingData& data, int group, int edit_record,
                        model::ChannelRecord stored, int emergency_switch) {
  // Switch value 1 means the emergency channel is off: value 3 and the code are dropped from the
  // stored record.
  if (emergency_switch == 1) {
    if (stored.ani_emergency == emergency) stored.ani_emergency = 1;
    stored.emergency_code = "";
    // The user switched the emergency channel off: the designation goes with it, or the
    // radio would still be programmed with this channel as its emergency channel.
    if (data.emergency_group == group && data.emergency_record == edit_record) {
      data.emergency_group = 0;
      data.emergency_record = 0;
    }
  } else {
    // Designating this channel clears ANI/Emergency and the code of the record designated before.
    // If that record is this one, the store at the end still writes the edited values.
    if (data.emergency_group != 0 && data.emergency_record != 0) {
      model::ChannelRecord& previous = data.record(data.emergency_record);
      previous.ani_emergency = 1;
      previous.emergency_code = "";
    }
    data.emergency_group = static_cast<std::int16_t>(group);
    data.emergency_record = static_cast<std::int16_t>(edit_record);
  }

  // Priorities 2 and 3 are held by one channel of the group: every other holder is reset to 1, and
  // the edited record keeps its priority because it is stored last.
  if (stored.priority == 2 || stored.priority == 3) {
    const int first = model::record_index(data, group, 1);
    const int count = data.channels_per_group.at(static_cast<std::size_t>(group));
    for (int r = first; r < first + count; ++r)
      if (data.record(r).priority == stored.priority) data.record(r).priority = 1;
  }

  data.record(edit_record) = stored;
}

}  // namespace channel
