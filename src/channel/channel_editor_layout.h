// SPDX-License-Identifier: GPL-3.0-or-later
// Where the CHANNEL DATA window puts each field of both models: label, edit field, input
// type, and the kind, column and width of the value drawn beside it.
#pragma once

#include <string_view>

#include "model/value_lists.h"

namespace channel {

// Field numbers that do not depend on the model; 11 to 13 do (see the functions below).
enum ChannelEditorField : int {
  field_rx_frequency = 1,
  field_rx_tone_type = 2,
  field_tx_frequency = 3,
  field_tx_tone_type = 4,
  field_tx_timer = 5,
  field_tx_inhibit_timer = 6,
  field_lockout = 7,
  field_priority = 8,
  field_alphabet = 9,
  field_emergency_channel = 10,
  field_rx_tone = 14,
  field_tx_tone = 15,
};

// What a field takes while it has the focus: "+"/"-" steps (and Space), a frequency typed
// with its point, or a code typed in letters and digits.
enum class FieldEntry { stepped, decimal, code };

struct EditorFieldSpec {
  int row = 0;     // window row of the label, the edit field and the value
  int col = 34;    // edit field column
  int length = 0;  // visible and maximum length of the edit field
  FieldEntry entry = FieldEntry::stepped;
  int decimal_position = 0;
  int kind = 0;  // value kind of show_field_value; 0 for typed fields
  int value_col = 33;
  int value_width = 0;
  std::string_view label;  // printed at column 3 (column 51 for fields 14 and 15)
};

// The field's place in the window; a field the model does not have has row 0.
// tone_type is the matching tone type for fields 14 and 15 (CTCSS tone or DCS code).
EditorFieldSpec editor_field(int field, int radio_model, int tone_type = model::tone_type_ctcss);

int ani_emergency_field(int radio_model);   // 12 on the VR580, 11 on the KV7700
int emergency_code_field(int radio_model);  // 13 on the VR580, 12 on the KV7700
int tx_low_power_field(int radio_model);    // 11 on the VR580, 0 on the KV7700
// The last field of the main column: the Emergency Code field while ANI/Emergency is
// EMERGENCY, otherwise the ANI/Emergency field.
int last_editor_field(int radio_model, int ani_emergency);
// The label of fields 14 and 15 for a tone type above NO TONE.
std::string_view tone_code_label(bool rx, int tone_type);

}  // namespace channel
