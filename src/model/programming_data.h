// SPDX-License-Identifier: GPL-3.0-or-later
// The data set the program edits, stores, prints and sends: common data, the group table
// and the 200 channel slots, plus the record arithmetic that addresses them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/fixed_text.h"

namespace model {

constexpr int max_records = 200;
constexpr int max_groups = 9;

enum RadioModel : std::int16_t { model_vr580 = 1, model_kv7700 = 2 };
// "VR580" or "KV7700", as the radio and its prompts name it.
constexpr const char* radio_model_name(int radio_model) {
  return radio_model == model_vr580 ? "VR580" : "KV7700";
}
enum Band : std::int16_t { band_uhf = 1, band_vhf = 2 };

struct CommonData {
  std::int16_t battery_save = 1;  // 1 OFF, 2 ON
  std::int16_t battery_save_on_time = 800;
  std::int16_t battery_save_off_time = 200;
  std::int16_t battery_save_resume_time = 6;
  std::int16_t time_out_timer = 1;  // 1 OFF, 2 ON
  double tx_time_out_time = 0.5;
  std::int16_t tx_inhibit_time = 6;
  double scan_resume_time = 2.4;
  std::int16_t tx_scan_clear = 1;
  std::int16_t ctcss_reverse_burst = 1;
  std::int16_t dtmf = 2;
  std::int16_t auto_ptt = 1;  // 1 DISABLE, 2 ENABLE
  std::int16_t first_delay = 500;
  std::int16_t dtmf_tone_on = 160;
  std::int16_t dtmf_tone_off = 80;
  std::int16_t ani_transmit_timing = 1;  // 1 ANI OFF, 2 PTT ON, 3 PTT OFF, 4 PTT ON/OFF
  std::string ani_code = "   ";          // variable length, at most 32 code characters
  std::int16_t dual_watch_pause = 1;     // 1 Priority Channel, 2 Busy Channel
  double pri_ch_delay_time = 10.0;

  bool operator==(const CommonData&) const = default;
};

struct ChannelRecord {
  double rx_frequency = 0.0;      // MHz; 0 marks an empty slot
  double tx_frequency = 0.0;      // MHz; 0 = no transmit frequency
  std::int16_t rx_tone_type = 1;  // 1 NO TONE, 2 CTCSS, 3 DCS INVERT, 4 DCS NONINVERT
  std::int16_t tx_tone_type = 1;
  std::int16_t rx_tone_code = 1;  // CTCSS 1..50 or DCS 1..104
  std::int16_t tx_tone_code = 1;
  std::int16_t tx_timer = 1;
  std::int16_t tx_inhibit_timer = 1;
  std::int16_t lockout = 1;  // 1 OFF, 2 BUSY LOCK OUT, 3 TONE BUSY LOCK OUT
  std::int16_t tx_low_power = 1;
  std::int16_t ani_emergency = 1;  // 1 OFF, 2 ANI, 3 EMERGENCY
  FixedText<33> emergency_code;
  std::int16_t priority = 1;  // 1 OFF, 2 Priority 1, 3 Priority 2
  FixedText<4> alphabet;

  bool empty() const { return rx_frequency == 0.0; }
  bool operator==(const ChannelRecord&) const = default;
};

struct ProgrammingData {
  std::int16_t radio_model = model_kv7700;
  std::int16_t band = band_uhf;
  std::int16_t emergency_group = 0;   // 0 = no emergency channel
  std::int16_t emergency_record = 0;  // record index of the emergency channel, 0 = none
  std::int16_t group_count = 1;
  std::array<std::int16_t, max_groups + 1> channels_per_group{0,  12, 12, 12, 12,
                                                              12, 12, 12, 12, 12};  // [1..9]
  CommonData common;
  std::array<ChannelRecord, max_records + 1> channels{};  // [1..200]; [0] is never used

  ChannelRecord& record(int index) { return channels.at(static_cast<std::size_t>(index)); }
  const ChannelRecord& record(int index) const {
    return channels.at(static_cast<std::size_t>(index));
  }
  bool operator==(const ProgrammingData&) const = default;
};

// Sum of channels_per_group for groups first..last; 0 when last < first or last <= 0.
int channels_in_groups(const ProgrammingData& data, int first, int last);
// record_index(group, channel) = channels_in_groups(1, group - 1) + channel.
int record_index(const ProgrammingData& data, int group, int channel);
int total_channels(const ProgrammingData& data);

void clear_record(ChannelRecord& record);
// Clears records 1..200 and the emergency designation. The caller resets its current
// group/channel/record (as app::clear_all_channels does).
void clear_channel_records(ProgrammingData& data);

}  // namespace model
