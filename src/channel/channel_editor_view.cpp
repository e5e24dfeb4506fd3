// SPDX-License-Identifier: GPL-3.0-or-later
// The CHANNEL DATA window on screen.
#include "channel/channel_editor_view.h"

#include "channel/channel_editor_layout.h"
#include "channel/channel_editor_rules.h"
#include "common/field_display.h"
#include "model/frequency_text.h"
#include "model/number_text.h"
#include "model/value_lists.h"

namespace channel {

using common::FieldMode;
using common::show_field_label;
using common::show_field_value;

namespace {

// The dialog number passed to show_field_label for this window's labels; it has the same value as
// dialog_channel_data in field_labels.h.
constexpr int dialog_channel = 6;

struct ButtonPlace {
  std::string_view label;
  int row, col;
};
// Indexed by button number minus one, so the order must follow EditorButton, from OK (1) to Copy
// (8); rows 17 and 18 lie below the line that open_editor_window draws at row 16.
constexpr ButtonPlace buttons[editor_buttons] = {
    {"OK", 17, 6},
    {"Cancel", 17, 16},
    {"Help", 17, 30},
    {"Clear", 17, 42},
    {"Home: Goto Ch.", 17, 55},
    {"Page Up: Previous Ch.", 18, 6},
    {"Page Down: Next Ch.", 18, 34},
    {"End: Copy", 18, 60},
};

// The Emergency Code row is 15 on the VR580 and 14 otherwise, matching the rows of field 13 and
// field 12 in the CHANNEL DATA label tables.
int code_row(const ChannelEditor& ed) {
  return ed.model() == model::model_vr580 ? 15 : 14;
}

// A typed field's place in the working copy.
std::string* text_of(ChannelEditor& ed, int field) {
  // Covers the same four fields as is_typed_field, so show_field, which only writes through this
  // pointer for typed fields, never gets the null result.
  if (field == field_rx_frequency) return &ed.shown.rx_text;
  if (field == field_tx_frequency) return &ed.shown.tx_text;
  if (field == field_alphabet) return &ed.shown.alphabet_text;
  if (field == emergency_code_field(ed.model())) return &ed.shown.emergency_code_text;
  return nullptr;
}

// The code a stepped field shows.
int value_code(const ChannelEditor& ed, int field) {
  // The switch covers fields whose numbers are constants. TX Low Power and ANI/Emergency have
  // numbers that depend on the model, so they are tested after it. Any other field, including the
  // typed ones, gives 0.
  const ScreenChannel& shown = ed.shown;
  // clang-format off
  switch (field) {
    case field_rx_tone_type: return shown.rx_tone_type;
    case field_tx_tone_type: return shown.tx_tone_type;
    case field_rx_tone: return shown.rx_tone_code;
    case field_tx_tone: return shown.tx_tone_code;
    case field_tx_timer: return shown.tx_timer;
    case field_tx_inhibit_timer: return shown.tx_inhibit_timer;
    case field_lockout: return shown.lockout;
    case field_priority: return shown.priority;
    case field_emergency_channel: return shown.emergency_switch;
    default: break;
  }
  // clang-format on
  if (field == tx_low_power_field(ed.model())) return shown.tx_low_power;
  if (field == ani_emergency_field(ed.model())) return shown.ani_emergency;
  return 0;
}

// Only field 15 reads the TX tone type; every other field is given the RX tone type, which is the
// one the RX tone field needs.
int tone_type_for(const ChannelEditor& ed, int field) {
  return field == field_tx_tone ? ed.shown.tx_tone_type : ed.shown.rx_tone_type;
}

// The spec's length serves as both lengths of the edit field. Marking field_open lets close_field
// tell which fields really exist.
void open_field(ChannelEditor& ed, int field, std::string_view text) {
  const EditorFieldSpec spec = editor_field(field, ed.model(), tone_type_for(ed, field));
  ed.app.ui.open_edit_field(field, text, spec.row, spec.col, 0, 0, spec.length, spec.length);
  ed.field_open[static_cast<std::size_t>(field)] = true;
}

// Fields that are not marked open are skipped, so this may be called on any field 1..15 whether it
// was opened or not.
void close_field(ChannelEditor& ed, int field) {
  if (!ed.field_open[static_cast<std::size_t>(field)]) return;
  ed.app.ui.close_edit_field(field);
  ed.field_open[static_cast<std::size_t>(field)] = false;
}

// With an all-blank text, find_last_not_of gives npos and npos + 1 wraps to 0, so everything is
// erased; the empty result then becomes one blank. For example, "AB  " gives "AB" and "   " gives
// " ".
std::string without_trailing_blanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text.empty() ? " " : text;
}

// A fresh ScreenChannel is filled from record current_record and assigned whole, so members not
// set here take their defaults instead of keeping the previous channel's values. tx_reference
// keeps the stored TX value beside its text.
void load_working_copy(ChannelEditor& ed) {
  const model::ProgrammingData& data = ed.app.data;
  const int record = ed.app.state.current_record;
  const model::ChannelRecord& r = data.record(record);
  ScreenChannel shown;
  shown.rx_text = model::format_frequency(r.rx_frequency);
  shown.tx_text = model::format_frequency(r.tx_frequency);
  shown.tx_reference = r.tx_frequency;
  shown.alphabet_text = without_trailing_blanks(r.alphabet.str());
  shown.emergency_code_text = without_trailing_blanks(r.emergency_code.str());
  // Switch 2 ("this is the emergency channel") needs both the emergency group and the emergency
  // record to match; any other case gives 1.
  shown.emergency_switch =
      data.emergency_group == ed.app.state.current_group && data.emergency_record == record ? 2 : 1;
  shown.rx_tone_type = r.rx_tone_type;
  shown.tx_tone_type = r.tx_tone_type;
  shown.rx_tone_code = r.rx_tone_code;
  shown.tx_tone_code = r.tx_tone_code;
  shown.split_tone = has_split_tone(r);
  shown.tx_timer = r.tx_timer;
  shown.tx_inhibit_timer = r.tx_inhibit_timer;
  shown.lockout = r.lockout;
  shown.priority = r.priority;
  shown.tx_low_power = r.tx_low_power;
  shown.ani_emergency = r.ani_emergency;
  ed.shown = shown;
}

}  // namespace

void print_at(ChannelEditor& ed, int row, int col, std::string_view text) {
  ed.app.ui.window_locate(row, col);
  ed.app.ui.window_print(ui::PrintMode::cut, text);
}

bool is_typed_field(const ChannelEditor& ed, int field) {
  return field == field_rx_frequency || field == field_tx_frequency || field == field_alphabet ||
         field == emergency_code_field(ed.model());
}

std::string field_text(ChannelEditor& ed, int field) {
  return ed.app.ui.edit_field_text(field);
}

// Emergency Code is read only while ANI/Emergency is 3, the value for which show_working_copy
// prints its label and the field exists.
void read_typed_texts(ChannelEditor& ed) {
  ed.shown.rx_text = field_text(ed, field_rx_frequency);
  ed.shown.tx_text = field_text(ed, field_tx_frequency);
  ed.shown.alphabet_text = field_text(ed, field_alphabet);
  if (ed.shown.ani_emergency == 3)
    ed.shown.emergency_code_text = field_text(ed, emergency_code_field(ed.model()));
}

void open_editor_window(ChannelEditor& ed) {
  ui::Toolkit& ui = ed.app.ui;
  ui.open_window(editor_window, ui::Rect{.top = 4, .left = 2, .bottom = 22, .right = 77});
  ui.window_line(16);
  for (int b = 1; b <= editor_buttons; ++b) {
    const ButtonPlace& p = buttons[b - 1];
    ui.open_button(b, b == button_ok ? 2 : 1, p.label, ui::Rect{.top = p.row, .left = p.col},
                   ui::ButtonKind::push);
  }
  // The channel number belonging after "CHANNEL" is printed at column 65 by show_working_copy each
  // time a channel is shown.
  print_at(ed, 1, 48, "GROUP");
  print_at(ed, 1, 54, model::number_text(ed.app.state.current_group));
  print_at(ed, 1, 56, ",");
  print_at(ed, 1, 58, "CHANNEL");
  print_at(ed, 0, 31, "CHANNEL DATA");
  for (int field = 1; field <= 10; ++field)
    print_at(ed, editor_field(field, ed.model()).row, 3, editor_field(field, ed.model()).label);
  // The model's rows below Emergency Channel; the Emergency Code label comes with its value.
  for (int field = 11; field <= ani_emergency_field(ed.model()); ++field)
    print_at(ed, editor_field(field, ed.model()).row, 3, editor_field(field, ed.model()).label);
}

// as_shown is taken after the load, so Ctrl-Z returns to the channel as stored. Clearing typed
// drops any Ctrl-Y text left from the previous channel.
void display_channel(ChannelEditor& ed) {
  load_working_copy(ed);
  ed.as_shown = ed.shown;
  ed.typed.reset();
  show_working_copy(ed);
}

// The rebuild first blanks the two tone-label places (rows 4 and 6, column 51), the code row and
// the value column, then closes every field. This way nothing from a previous channel's tone or
// code fields remains.
void show_working_copy(ChannelEditor& ed) {
  print_at(ed, 4, 51, std::string(25, ' '));
  print_at(ed, 6, 51, std::string(25, ' '));
  print_at(ed, code_row(ed), 3, std::string(68, ' '));
  for (int row = 3; row <= 14; ++row) print_at(ed, row, 33, std::string(20, ' '));
  for (int field = 1; field <= 15; ++field) close_field(ed, field);

  const ScreenChannel& shown = ed.shown;
  if (shown.rx_tone_type > model::tone_type_none)
    print_at(ed, 4, 51, tone_code_label(true, shown.rx_tone_type));
  if (shown.tx_tone_type > model::tone_type_none)
    print_at(ed, 6, 51, tone_code_label(false, shown.tx_tone_type));
  if (shown.ani_emergency == 3)
    print_at(ed, code_row(ed), 3, editor_field(emergency_code_field(ed.model()), ed.model()).label);
  // last_field follows ANI/Emergency; the opening and drawing loops below stop at it.
  ed.last_field = last_editor_field(ed.model(), shown.ani_emergency);

  open_field(ed, field_rx_frequency, shown.rx_text);
  open_field(ed, field_rx_tone_type, " ");
  if (shown.rx_tone_type > model::tone_type_none) open_field(ed, field_rx_tone, " ");
  open_field(ed, field_tx_frequency, shown.tx_text);
  open_field(ed, field_tx_tone_type, " ");
  if (shown.tx_tone_type > model::tone_type_none) open_field(ed, field_tx_tone, " ");
  // Covers the fields from TX Timer to Emergency Channel; among them only Alphabet starts with its
  // text, and the rest start blank and show their values through draw_value.
  for (int field = field_tx_timer; field <= field_emergency_channel; ++field)
    open_field(ed, field, field == field_alphabet ? shown.alphabet_text : " ");
  for (int field = 11; field <= ed.last_field; ++field)
    open_field(ed, field,
               field == emergency_code_field(ed.model()) ? shown.emergency_code_text : " ");

  // The trailing blanks cover the digits of a longer number shown before; for example, "100"
  // followed by "12".
  print_at(ed, 1, 65, model::number_text(ed.app.state.current_channel) + "   ");
  // Typed fields draw nothing here. The tone codes (14, 15) lie beyond last_field and are drawn
  // separately.
  for (int field = 1; field <= ed.last_field; ++field) draw_value(ed, field, FieldMode::normal);
  if (shown.rx_tone_type > model::tone_type_none) draw_value(ed, field_rx_tone, FieldMode::normal);
  if (shown.tx_tone_type > model::tone_type_none) draw_value(ed, field_tx_tone, FieldMode::normal);

  ed.current_edit_field() = field_rx_frequency;
  show_field(ed, field_rx_frequency, FieldMode::focused);
}

// Typed fields and any spec whose row is 0 draw nothing. The value is looked up by code through
// value_code.
void draw_value(ChannelEditor& ed, int field, FieldMode mode) {
  if (is_typed_field(ed, field)) return;
  const EditorFieldSpec spec = editor_field(field, ed.model(), tone_type_for(ed, field));
  if (spec.row == 0) return;
  show_field_value(ed.app.ui, mode, spec.kind, spec.row, spec.value_col, spec.value_width,
                   value_code(ed, field), 0.0);
}

// A field number of 0 or less means no edit field, and nothing is drawn. For a typed field, the
// edit text is stored into the working copy through text_of. An Alphabet or Emergency Code holding
// only blanks is kept as one blank. The text is reprinted in colours 7,0 while focused, and the
// colours are set back to 0,7 afterwards.
void show_field(ChannelEditor& ed, int field, FieldMode mode) {
  if (field <= 0) return;
  show_field_label(ed.app, mode, dialog_channel, field, ed.shown.rx_tone_type,
                   ed.shown.tx_tone_type);
  if (!is_typed_field(ed, field)) {
    draw_value(ed, field, mode);
    return;
  }
  std::string text = field_text(ed, field);
  if ((field == field_alphabet || field == emergency_code_field(ed.model())) &&
      text.find_first_not_of(' ') == std::string::npos)
    text = " ";
  *text_of(ed, field) = text;
  const EditorFieldSpec spec = editor_field(field, ed.model());
  ui::Toolkit& ui = ed.app.ui;
  if (mode == FieldMode::focused) ui.window_color(7, 0);
  print_at(ed, spec.row, spec.col, text);
  if (mode == FieldMode::focused) ui.window_color(0, 7);
}

// Closing first lets this run when the field is already open, for example after a change between
// tone types. The label is taken from the current working tone type.
void open_tone_field(ChannelEditor& ed, bool rx) {
  const int field = rx ? field_rx_tone : field_tx_tone;
  close_field(ed, field);
  open_field(ed, field, " ");
  print_at(ed, rx ? 4 : 6, 51,
           tone_code_label(rx, rx ? ed.shown.rx_tone_type : ed.shown.tx_tone_type));
  draw_value(ed, field, FieldMode::normal);
}

void close_tone_field(ChannelEditor& ed, bool rx) {
  close_field(ed, rx ? field_rx_tone : field_tx_tone);
  print_at(ed, rx ? 4 : 6, 51, std::string(25, ' '));
}

// Setting last_field to the code field brings it into every loop that runs up to last_field.
void open_code_field(ChannelEditor& ed) {
  const int field = emergency_code_field(ed.model());
  print_at(ed, code_row(ed), 3, editor_field(field, ed.model()).label);
  close_field(ed, field);
  open_field(ed, field, ed.shown.emergency_code_text);
  ed.last_field = field;
}

void close_code_field(ChannelEditor& ed) {
  close_field(ed, emergency_code_field(ed.model()));
  print_at(ed, code_row(ed), 3, std::string(68, ' '));
  ed.last_field = ani_emergency_field(ed.model());
}

// The text is also printed at the field's place, so the screen shows it at once.
void reopen_text_field(ChannelEditor& ed, int field, std::string_view text) {
  close_field(ed, field);
  open_field(ed, field, text);
  print_at(ed, editor_field(field, ed.model()).row, editor_field(field, ed.model()).col, text);
}

}  // namespace channel
