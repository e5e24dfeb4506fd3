// SPDX-License-Identifier: GPL-3.0-or-later
// The label table of the editor windows.
#include "channel/field_labels.h"

#include <array>

#include "model/programming_data.h"
#include "model/value_lists.h"

namespace channel {

namespace {

// One label: the field number, the window row and column of the label, and its words.
struct Entry {
  int field;
  int row;
  int col;
  std::string_view words;
};

// Linear search by field number. A field that is not listed gets a default FieldLabel: row 0,
// column 0, no words, cut.
template <std::size_t N>
FieldLabel find(const std::array<Entry, N>& table, int field, LabelPrint print) {
  for (const Entry& e : table)
    if (e.field == field) return {e.row, e.col, e.words, print};
  return {};
}

// The VR580 lists Battery Save Timer as field 1, so its other COMMON DATA fields are numbered one
// higher than the KV7700's. Field 9 has no entry and so gets no label.
constexpr std::array<Entry, 11> common_vr580 = {{
    {1, 2, 3, "Battery Save Timer"},
    {2, 3, 3, "Time Out Timer"},
    {3, 4, 3, "Scan Resume Time"},
    {4, 5, 3, "TX Scan Clear"},
    {5, 6, 3, "CTCSS Reverse Burst"},
    {6, 7, 3, "DTMF"},
    {7, 8, 3, "Dual Watch Pause"},
    {8, 9, 3, "PRI CH Delay Time"},
    {10, 2, 41, "EDIT"},
    {11, 3, 41, "EDIT"},
    {12, 7, 41, "EDIT"},
}};

// Fields 8, 9 and 10 have no entry here, so they get the empty label.
constexpr std::array<Entry, 9> common_kv7700 = {{
    {1, 2, 3, "Time Out Timer"},
    {2, 3, 3, "Scan Resume Time"},
    {3, 4, 3, "TX Scan Clear"},
    {4, 5, 3, "CTCSS Reverse Burst"},
    {5, 6, 3, "DTMF"},
    {6, 7, 3, "Dual Watch Pause"},
    {7, 8, 3, "PRI CH Delay Time"},
    {11, 2, 41, "EDIT"},
    {12, 6, 41, "EDIT"},
}};

constexpr std::array<Entry, 3> battery_save = {{
    {1, 2, 3, "ON Time"},
    {2, 3, 3, "OFF Time"},
    {3, 4, 3, "RESUME Time"},
}};

constexpr std::array<Entry, 2> time_out_timer = {{
    {1, 2, 3, "TX Time Out Time"},
    {2, 3, 3, "TX Inhibit  Time"},
}};

// Tone On and Tone Off start at column 8, indented under the lines above them.
constexpr std::array<Entry, 6> dtmf = {{
    {1, 2, 3, "Auto PTT"},
    {2, 3, 3, "First Delay"},
    {3, 5, 8, "Tone On"},
    {4, 6, 8, "Tone Off"},
    {5, 7, 3, "ANI Transmit Timing"},
    {6, 8, 3, "ANI code"},
}};

constexpr std::array<Entry, 13> channel_vr580 = {{
    {1, 3, 3, "RX Frequency"},
    {2, 4, 3, "RX Tone Type"},
    {3, 5, 3, "TX Frequency"},
    {4, 6, 3, "TX Tone Type"},
    {5, 7, 3, "TX Timer"},
    {6, 8, 3, "TX Inhibit Timer"},
    {7, 9, 3, "LockOut"},
    {8, 10, 3, "Priority"},
    {9, 11, 3, "Alphabet"},
    {10, 12, 3, "Emergency Channel"},
    {11, 13, 3, "TX Low Power"},
    {12, 14, 3, "ANI/Emergency"},
    {13, 15, 3, "Emergency Code"},
}};

// Without TX Low Power, ANI/Emergency and Emergency Code are fields 11 and 12, one row higher than
// on the VR580.
constexpr std::array<Entry, 13> channel_kv7700 = {{
    {1, 3, 3, "RX Frequency"},
    {2, 4, 3, "RX Tone Type"},
    {3, 5, 3, "TX Frequency"},
    {4, 6, 3, "TX Tone Type"},
    {5, 7, 3, "TX Timer"},
    {6, 8, 3, "TX Inhibit Timer"},
    {7, 9, 3, "LockOut"},
    {8, 10, 3, "Priority"},
    {9, 11, 3, "Alphabet"},
    {10, 12, 3, "Emergency Channel"},
    {11, 13, 3, "ANI/Emergency"},
    {12, 14, 3, "Emergency Code"},
    // The KV7700 has no field 13; its row keeps the words of the VR580's last field.
    {13, 15, 3, "Emergency Code"},
}};

// Fields 14 and 15 carry the tone or code words of the tone type beside them.
std::string_view tone_words(std::string_view tone_word, int tone_type) {
  // NO TONE (and any type below DCS INVERT other than CTCSS) gives empty words, so the label place
  // is left blank.
  if (tone_type == model::tone_type_ctcss) return tone_word;
  if (tone_type >= model::tone_type_dcs_invert) return "DCS Code";
  return {};
}

}  // namespace

FieldLabel field_label(int dialog, int field, int radio_model, int rx_tone_type, int tx_tone_type) {
  const bool vr580 = radio_model == model::model_vr580;
  switch (dialog) {
    case dialog_channel_counts:
      // Field n of CHANNEL COUNTS is row 3 + n, column 10; for example, field 1 goes to row 4 with
      // " Group 1". Numbers outside 1..max_groups get the empty label.
      if (field < 1 || field > model::max_groups) return {};
      {
        static constexpr std::array<std::string_view, 9> words = {
            " Group 1", " Group 2", " Group 3", " Group 4", " Group 5",
            " Group 6", " Group 7", " Group 8", " Group 9"};
        return {3 + field, 10, words[static_cast<std::size_t>(field - 1)], LabelPrint::cut};
      }
    case dialog_common_data:
      return vr580 ? find(common_vr580, field, LabelPrint::cut)
                   : find(common_kv7700, field, LabelPrint::cut);
    case dialog_battery_save:
      return find(battery_save, field, LabelPrint::wrap);
    case dialog_time_out_timer:
      return find(time_out_timer, field, LabelPrint::wrap);
    case dialog_dtmf:
      return find(dtmf, field, LabelPrint::wrap);
    case dialog_channel_data:
      // The tone fields are settled before the table lookup. Their labels stand at row 4 or 6,
      // column 51, the same places that show_working_copy blanks.
      if (field == 14) return {4, 51, tone_words("RX Tone", rx_tone_type), LabelPrint::cut};
      if (field == 15) return {6, 51, tone_words("TX Tone", tx_tone_type), LabelPrint::cut};
      return vr580 ? find(channel_vr580, field, LabelPrint::cut)
                   : find(channel_kv7700, field, LabelPrint::cut);
    // A dialog number outside the six gets the empty label.
    default:
      return {};
  }
}

}  // namespace channel
