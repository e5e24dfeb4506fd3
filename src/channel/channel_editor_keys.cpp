// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping, toggling, arrows and Tab in the CHANNEL DATA window.
#include "channel/channel_editor_keys.h"

#include "channel/channel_editor_layout.h"
#include "channel/channel_editor_rules.h"
#include "channel/channel_editor_view.h"
#include "channel/working_copy_record.h"
#include "model/frequency_text.h"
#include "model/value_lists.h"
#include "ui/dialog_helpers.h"

namespace channel {

using common::FieldMode;

namespace {

// Field 14 or 15 follows its tone type: it appears, disappears, or changes list.
void follow_tone_type(ChannelEditor& ed, bool rx, int old_type, int new_type) {
  // An unchanged type leaves the tone field as it is.
  if (old_type == new_type) return;
  // Type 1 has no tone field, so the field is closed.
  if (new_type == 1) {
    close_tone_field(ed, rx);
  } else if (old_type == 1 || (old_type == 2) != (new_type == 2)) {
    open_tone_field(ed, rx);
  }
}

void step_rx_tone_type(ChannelEditor& ed, model::StepDirection direction) {
  const int old_rx = ed.shown.rx_tone_type;
  const int old_tx = ed.shown.tx_tone_type;
  model::step_choice(direction, ed.shown.rx_tone_type, model::tone_type_count);
  // When the new RX type forces TX to type 1, the TX type value is overwritten on screen. A TX
  // tone field that was open (old type above 1) is closed.
  if (couple_rx_tone_type(ed.shown, old_rx)) {
    print_at(ed, 6, 33, " NO TONE          ");
    if (old_tx > 1) close_tone_field(ed, false);
  }
  follow_tone_type(ed, true, old_rx, ed.shown.rx_tone_type);
}

void step_tx_tone_type(ChannelEditor& ed, model::StepDirection direction) {
  const int old_tx = ed.shown.tx_tone_type;
  // Stepping a copy lets couple_tx_tone_type skip a type that would mix with RX before anything is
  // stored.
  std::int16_t stepped = ed.shown.tx_tone_type;
  model::step_choice(direction, stepped, model::tone_type_count);
  ed.shown.tx_tone_type = couple_tx_tone_type(stepped, ed.shown.rx_tone_type, direction);
  // The code is settled before the field is redrawn, so a field reopened with another list shows
  // code 1.
  settle_tone_code(old_tx, ed.shown.tx_tone_type, ed.shown.tx_tone_code);
  follow_tone_type(ed, false, old_tx, ed.shown.tx_tone_type);
}

void step_ani_emergency(ChannelEditor& ed, model::StepDirection direction) {
  // The code field is closed before stepping and reopened afterwards only if the value is still 3,
  // so a field never stays open for another value.
  if (ed.shown.ani_emergency == 3) close_code_field(ed);
  std::int16_t stepped = ed.shown.ani_emergency;
  model::step_choice(direction, stepped, model::ani_emergency_count);
  // With the emergency switch other than 2, the step is ignored and the value alternates between 1
  // and 2.
  ed.shown.ani_emergency = next_ani_emergency(ed.shown, stepped);
  if (ed.shown.ani_emergency == 3) open_code_field(ed);
}

void toggle(std::int16_t& value) {
  // Any value other than 1 becomes 1.
  value = value == 1 ? 2 : 1;
}

// Leaving a field with Up or Down: RX Frequency fills an empty TX frequency, and the first
// RX tone set on a channel is offered to TX.
void automatic_copies(ChannelEditor& ed, int field) {
  // The copy is made from the field being left, before the focus moves.
  if (field == field_rx_frequency) {
    // A TX frequency the user has typed is kept even while the channel had none stored.
    if (model::frequency_value(field_text(ed, field_tx_frequency)) < 1.0 &&
        fill_tx_frequency(ed.shown, model::frequency_value(ed.shown.rx_text)))
      reopen_text_field(ed, field_tx_frequency, ed.shown.tx_text);
  } else if (field == field_rx_tone_type || field == field_rx_tone) {
    if (copy_rx_tone(ed.shown, field)) {
      draw_value(ed, field_tx_tone_type, FieldMode::normal);
      open_tone_field(ed, false);
    }
  }
}

// Whether two working copies show the same values, however the typed texts are padded.
bool same_values(const ScreenChannel& a, const ScreenChannel& b) {
  // Both copies are compared as records, so two texts that differ only in padding count as equal.
  return working_copy_record(a) == working_copy_record(b) &&
         a.emergency_switch == b.emergency_switch;
}

// The fields rebuilt for `values`, the focus kept on the field or button that had it.
void show_values(ChannelEditor& ed, const ScreenChannel& values) {
  const int field = ed.current_edit_field();
  ed.shown = values;
  show_working_copy(ed);
  // RX Frequency and closed fields do not take the focus back. With a button focused, the field is
  // then drawn unhighlighted again.
  if (field > 0 && field != field_rx_frequency && ed.field_open[static_cast<std::size_t>(field)])
    focus_field(ed, field);
  if (ed.current_button() != 0) show_field(ed, ed.current_edit_field(), FieldMode::normal);
}

}  // namespace

void revert_fields(ChannelEditor& ed) {
  read_typed_texts(ed);
  // A beep when nothing differs from the values as shown: there is nothing to take back.
  if (same_values(ed.shown, ed.as_shown)) {
    ed.app.ui.beep();
    return;
  }
  // The typed values are kept for Ctrl-Y before the shown ones are put back.
  ed.typed = ed.shown;
  show_values(ed, ed.as_shown);
}

void reapply_fields(ChannelEditor& ed) {
  read_typed_texts(ed);
  // Ctrl-Y needs a kept state and no typing since Ctrl-Z; any edit since then makes the fields
  // differ from as_shown.
  if (!ed.typed || !same_values(ed.shown, ed.as_shown)) {
    ed.app.ui.beep();
    return;
  }
  const ScreenChannel typed = *ed.typed;
  // The kept state is dropped, so a second Ctrl-Y beeps.
  ed.typed.reset();
  show_values(ed, typed);
}

void focus_field(ChannelEditor& ed, int field) {
  show_field(ed, ed.current_edit_field(), FieldMode::normal);
  ed.current_edit_field() = field;
  show_field(ed, field, FieldMode::focused);
}

void step_focused_field(ChannelEditor& ed, model::StepDirection direction) {
  const int field = ed.current_edit_field();
  ScreenChannel& shown = ed.shown;
  if (field == field_rx_tone_type) {
    step_rx_tone_type(ed, direction);
  } else if (field == field_tx_tone_type) {
    step_tx_tone_type(ed, direction);
  } else if (field == field_lockout) {
    model::step_choice(direction, shown.lockout, model::lockout_count);
  } else if (field == field_priority) {
    model::step_choice(direction, shown.priority, model::priority_count);
  } else if (field == field_rx_tone) {
    // The list length follows the tone type: CTCSS tones for tone_type_ctcss, DCS codes for any
    // other type.
    model::step_choice(direction, shown.rx_tone_code,
                       shown.rx_tone_type == model::tone_type_ctcss ? model::ctcss_tone_count
                                                                    : model::dcs_code_count);
  } else if (field == field_tx_tone) {
    model::step_choice(direction, shown.tx_tone_code,
                       shown.tx_tone_type == model::tone_type_ctcss ? model::ctcss_tone_count
                                                                    : model::dcs_code_count);
  } else if (field == ani_emergency_field(ed.model())) {
    step_ani_emergency(ed, direction);
  } else {
    // The remaining fields do not step, and nothing is redrawn.
    return;
  }
  draw_value(ed, field, FieldMode::focused);
}

void toggle_focused_field(ChannelEditor& ed) {
  const int field = ed.current_edit_field();
  ScreenChannel& shown = ed.shown;
  if (field == field_tx_timer) {
    toggle(shown.tx_timer);
  } else if (field == field_tx_inhibit_timer) {
    toggle(shown.tx_inhibit_timer);
  } else if (field != 0 && field == tx_low_power_field(ed.model())) {
    toggle(shown.tx_low_power);
  } else if (field == field_emergency_channel) {
    // The code field is closed first, because switching the channel off drops a value of 3.
    if (shown.emergency_switch == 2 && shown.ani_emergency == 3) close_code_field(ed);
    // When the switch drops EMERGENCY, the ANI/Emergency value on its row is overwritten with OFF.
    if (toggle_emergency_switch(shown))
      print_at(ed, editor_field(ani_emergency_field(ed.model()), ed.model()).row, 33,
               " OFF        ");
  } else {
    return;
  }
  draw_value(ed, field, FieldMode::focused);
}

void move_up_down(ChannelEditor& ed, ui::DialogEvent event) {
  const int field = ed.current_edit_field();
  show_field(ed, field, FieldMode::normal);
  automatic_copies(ed, field);
  int next = field;
  if (event == ui::DialogEvent::up) {
    // Fields 14 and 15 sit beside 2 and 4. Up from 14 goes to 1 and from 15 to 3; Down from 14
    // goes to 3 and from 15 to 5. Up from 1 wraps to last_field.
    if (field == field_rx_tone)
      next = field_rx_frequency;
    else if (field == field_tx_tone)
      next = field_tx_frequency;
    else if (field > 1)
      next = field - 1;
    else
      next = ed.last_field;
  } else {
    // Down from last_field or beyond wraps to field 1.
    if (field == field_rx_tone)
      next = field_tx_frequency;
    else if (field == field_tx_tone)
      next = field_tx_timer;
    else if (field >= ed.last_field)
      next = 1;
    else
      next = field + 1;
  }
  ed.current_edit_field() = next;
  show_field(ed, next, FieldMode::focused);
}

void move_left_right(ChannelEditor& ed, ui::DialogEvent event) {
  const int field = ed.current_edit_field();
  int next = 0;
  if (event == ui::DialogEvent::right) {
    // Right reaches a tone field only while its type is above NO TONE, that is, while the field is
    // open.
    if (field == field_rx_tone_type && ed.shown.rx_tone_type > model::tone_type_none)
      next = field_rx_tone;
    if (field == field_tx_tone_type && ed.shown.tx_tone_type > model::tone_type_none)
      next = field_tx_tone;
  } else {
    if (field == field_rx_tone) next = field_rx_tone_type;
    if (field == field_tx_tone) next = field_tx_tone_type;
  }
  if (next != 0) focus_field(ed, next);
}

void focus_next(ChannelEditor& ed) {
  ui::Toolkit& ui = ed.app.ui;
  int& button = ed.current_button();
  int& field = ed.current_edit_field();
  if (button == 0) {
    show_field(ed, field, FieldMode::normal);
    ui::take_default_button(ui, editor_buttons);
  }
  const int pending = ed.pending_shortcut;
  // Tab after a shortcut key lands on the shortcut's own button.
  if (pending != 0) button = field != 0 ? pending - 1 : pending;
  ui::focus_next_button(ui, field, button, editor_buttons);
  if (pending != 0) {
    ed.pending_shortcut = 0;
    // The pending button is cleared along with the field, so the next Tab moves on as usual.
    field = 0;
  }
  if (button == 0) show_field(ed, field, FieldMode::focused);
}

void focus_previous(ChannelEditor& ed) {
  ui::focus_previous_button(ed.app.ui, ed.current_edit_field(), ed.current_button(),
                            editor_buttons);
  // A Shift+Tab that leaves the buttons highlights the field it lands on.
  if (ed.current_button() == 0) show_field(ed, ed.current_edit_field(), FieldMode::focused);
}

}  // namespace channel
