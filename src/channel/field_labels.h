// SPDX-License-Identifier: GPL-3.0-or-later
// Where each field of the six editor windows has its label and which leading words of it are
// reprinted when the field gains or loses the focus.
#pragma once

#include <string_view>

namespace channel {

// The editor windows by their dialog number.
enum EditorDialog : int {
  dialog_channel_counts = 1,
  dialog_common_data = 2,
  dialog_battery_save = 3,
  dialog_time_out_timer = 4,
  dialog_dtmf = 5,
  dialog_channel_data = 6,
};

// How label words are printed: cut at the window's edge, or wrapped character by character.
enum class LabelPrint { cut, wrap };

struct FieldLabel {
  int row = 0;  // window coordinates
  int col = 0;
  std::string_view words;  // "" when the field has no label words
  LabelPrint print = LabelPrint::cut;
  bool operator==(const FieldLabel&) const = default;
};

// The label of field `field` of window `dialog`. The COMMON DATA and CHANNEL DATA rows follow
// radio_model; fields 14 and 15 of CHANNEL DATA read the tone types ("RX Tone" with CTCSS,
// "DCS Code" with either DCS type, nothing without a tone).
FieldLabel field_label(int dialog, int field, int radio_model, int rx_tone_type, int tx_tone_type);

}  // namespace channel
