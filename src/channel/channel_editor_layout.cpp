// SPDX-License-Identifier: GPL-3.0-or-later
// The field table of the CHANNEL DATA window.
#include "channel/channel_editor_layout.h"

#include "model/programming_data.h"
#include "model/value_lists.h"

namespace channel {

namespace {

// Stepped fields have their edit field at column 34 and draw their value from column 33 in `width`
// characters, from the list `kind` selects.
EditorFieldSpec stepped(int row, int length, int kind, int width, std::string_view label) {
  return {.row = row,
          .col = 34,
          .length = length,
          .entry = FieldEntry::stepped,
          .decimal_position = 0,
          .kind = kind,
          .value_col = 33,
          .value_width = width,
          .label = label};
}

// Typed fields have no value beside them: kind 0 and width 0.
EditorFieldSpec typed(int row, int length, FieldEntry entry, int decimal_position,
                      std::string_view label) {
  return {.row = row,
          .col = 34,
          .length = length,
          .entry = entry,
          .decimal_position = decimal_position,
          .kind = 0,
          .value_col = 33,
          .value_width = 0,
          .label = label};
}

constexpr std::string_view ani_label = "ANI/Emergency      [+/-]    :";
constexpr std::string_view code_label = "Emergency Code              :";

}  // namespace

EditorFieldSpec editor_field(int field, int radio_model, int tone_type) {
  const bool vr580 = radio_model == model::model_vr580;
  // clang-format off
  switch (field) {
    // The frequencies are typed with a decimal point at position 4; field 9 takes a typed code of
    // 3 characters.
    case 1: return typed(3, 8, FieldEntry::decimal, 4, "RX Frequency                :");
    case 2: return stepped(4, 12, model::kind_tone_type, 13, "RX Tone Type       [+/-]    :");
    case 3: return typed(5, 8, FieldEntry::decimal, 4, "TX Frequency                :");
    case 4: return stepped(6, 12, model::kind_tone_type, 13, "TX Tone Type       [+/-]    :");
    case 5: return stepped(7, 5, model::kind_off_on, 3, "TX Timer           [space]  :");
    case 6: return stepped(8, 5, model::kind_off_on, 3, "TX Inhibit Timer   [space]  :");
    case 7: return stepped(9, 12, model::kind_lockout, 18, "LockOut            [+/-]    :");
    case 8: return stepped(10, 10, model::kind_priority, 10, "Priority           [+/-]    :");
    case 9: return typed(11, 3, FieldEntry::code, 0, "Alphabet                    :");
    case 10: return stepped(12, 5, model::kind_no_yes, 3, "Emergency Channel  [space]  :");
    // Fields 11 to 13 depend on the model. model_vr580 puts TX Low Power at 11, moving
    // ANI/Emergency and Emergency Code down one row and one number. The other model has no field
    // 13.
    case 11:
      return vr580 ? stepped(13, 5, model::kind_off_on, 3, "TX Low Power       [space]  :")
                   : stepped(13, 9, model::kind_ani_emergency, 9, ani_label);
    case 12:
      return vr580 ? stepped(14, 9, model::kind_ani_emergency, 9, ani_label)
                   : typed(14, 32, FieldEntry::code, 0, code_label);
    case 13:
      return vr580 ? typed(15, 32, FieldEntry::code, 0, code_label) : EditorFieldSpec{};
    case 14:
    case 15: {
      // Fields 14 and 15 share the rows of the tone type fields 2 and 4, at column 68. Their list
      // is CTCSS tones for tone_type_ctcss and DCS codes otherwise.
      const int kind = tone_type == model::tone_type_ctcss ? model::kind_ctcss_tone : model::kind_dcs_code;
      return {field == 14 ? 4 : 6, 68, 3, FieldEntry::stepped, 0, kind, 68, 7,
              tone_code_label(field == 14, tone_type)};
    }
    // Any other number gives row 0, as for a field the model lacks.
    default: return {};
  }
  // clang-format on
}

int ani_emergency_field(int radio_model) {
  return radio_model == model::model_vr580 ? 12 : 11;
}
int emergency_code_field(int radio_model) {
  return radio_model == model::model_vr580 ? 13 : 12;
}
int tx_low_power_field(int radio_model) {
  // 0 means the model has no such field.
  return radio_model == model::model_vr580 ? 11 : 0;
}

int last_editor_field(int radio_model, int ani_emergency) {
  // With ANI/Emergency at 3, the code field is last: 13 for model_vr580, 12 otherwise; at any
  // other value the ANI/Emergency field is last.
  return ani_emergency == 3 ? emergency_code_field(radio_model) : ani_emergency_field(radio_model);
}

std::string_view tone_code_label(bool rx, int tone_type) {
  if (tone_type == model::tone_type_ctcss) return rx ? "RX Tone  [+/-] :" : "TX Tone  [+/-] :";
  // Every DCS type gets the same label for RX and TX.
  return "DCS Code [+/-] :";
}

}  // namespace channel
