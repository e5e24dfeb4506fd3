// SPDX-License-Identifier: GPL-3.0-or-later
// The key table of the CHANNEL DATA window.
#include "channel/channel_editor.h"

#include "channel/channel_editor_buttons.h"
#include "channel/channel_editor_keys.h"
#include "channel/channel_editor_layout.h"
#include "channel/channel_editor_view.h"
#include "model/number_text.h"
#include "ui/dialog_helpers.h"
#include "ui/modal_dialog.h"

namespace channel {

using common::FieldMode;

namespace {

int shortcut_button(ui::DialogEvent event) {
  // clang-format off
  switch (event) {
    case ui::DialogEvent::home: return button_goto;
    case ui::DialogEvent::end: return button_copy;
    case ui::DialogEvent::page_up: return button_previous;
    default: return button_next;
  }
  // clang-format on
}

ui::InputType input_type_of(FieldEntry entry) {
  switch (entry) {
    case FieldEntry::decimal:
      return ui::InputType::decimal;
    case FieldEntry::code:
      return ui::InputType::code;
    default:
      return ui::InputType::stepped;
  }
}

// With the focus on a button no field may look focused, though current_edit_field still names
// the field a click on the button took the focus from, or the one a new channel starts on.
void show_focus_on_button(ChannelEditor& ed) {
  if (!ed.done && ed.current_button() != 0)
    show_field(ed, ed.current_edit_field(), FieldMode::normal);
}

ui::Step done_or_stay(const ChannelEditor& ed) {
  return ed.done ? ui::Step::close : ui::Step::stay;
}

// Enter presses the lit button and leaves the focus where it is; a click focuses the button.
ui::Step press(ChannelEditor& ed, int button, ui::DialogEvent how) {
  app::App& app = ed.app;
  app.state.edit_record = app.state.current_record;
  ui::take_default_button(app.ui, editor_buttons);
  if (how == ui::DialogEvent::button_click) ed.current_button() = button;
  perform_button(ed, button);
  show_focus_on_button(ed);
  return done_or_stay(ed);
}

// Home, End, PgUp and PgDn press Goto, Copy, Previous and Next; the next Tab lands on the
// button pressed.
ui::Step shortcut(ChannelEditor& ed, ui::DialogEvent event) {
  app::App& app = ed.app;
  app.state.edit_record = app.state.current_record;
  ui::take_default_button(app.ui, editor_buttons);
  ed.pending_shortcut = shortcut_button(event);
  perform_button(ed, ed.pending_shortcut);
  ed.current_button() = 0;
  // The focus returns to a field; without one the keys would have nowhere to go.
  if (ed.current_edit_field() == 0) ed.current_edit_field() = 1;
  show_field(ed, ed.current_edit_field(), FieldMode::focused);
  return done_or_stay(ed);
}

// The keys that work on the focused field (none while a button has the focus).
ui::Step field_key(ChannelEditor& ed, ui::DialogEvent event) {
  if (ed.current_button() != 0 || ed.current_edit_field() == 0) return ui::Step::stay;
  switch (event) {
    case ui::DialogEvent::up:
    case ui::DialogEvent::down:
      move_up_down(ed, event);
      break;
    case ui::DialogEvent::left:
    case ui::DialogEvent::right:
      move_left_right(ed, event);
      break;
    case ui::DialogEvent::space:
      toggle_focused_field(ed);
      break;
    default:
      step_focused_field(ed, event == ui::DialogEvent::plus ? model::StepDirection::up
                                                            : model::StepDirection::down);
      break;
  }
  return ui::Step::stay;
}

ui::FieldInput field_input(const ChannelEditor& ed, const ui::DialogFocus& focus) {
  if (!focus.on_field()) return {};
  const int field = focus.current_edit_field;
  const int tone_type = field == field_tx_tone ? ed.shown.tx_tone_type : ed.shown.rx_tone_type;
  const EditorFieldSpec spec = editor_field(field, ed.model(), tone_type);
  return {input_type_of(spec.entry), spec.decimal_position};
}

// The editor's key table: its own Tab (with the pending shortcut button) and Shift+Tab, the
// shortcut keys, the field keys and Ctrl-Z/Ctrl-Y on the fields; the loop's own Esc, Enter
// and clicks.
ui::DialogKeys editor_keys(ChannelEditor& ed) {
  ui::DialogKeys keys;
  keys.button_count = editor_buttons;
  keys.input = [&ed](const ui::DialogFocus& focus) { return field_input(ed, focus); };
  keys.press = [&ed](int button, ui::DialogEvent how) { return press(ed, button, how); };
  // The last field keeps its highlight while a button has the focus; a click on a field
  // takes it off.
  keys.show_field = [&ed](int field, bool focused) {
    show_field(ed, field, focused ? FieldMode::focused : FieldMode::normal);
  };
  const auto with = [&ed](void (*move)(ChannelEditor&)) {
    return [&ed, move](ui::DialogEvent) {
      move(ed);
      return ui::Step::stay;
    };
  };
  const ui::KeyHandler shortcut_key = [&ed](ui::DialogEvent e) { return shortcut(ed, e); };
  const ui::KeyHandler field = [&ed](ui::DialogEvent e) { return field_key(ed, e); };
  using E = ui::DialogEvent;
  keys.own = {
      {E::tab, with(focus_next)},
      {E::shift_tab, with(focus_previous)},
      {E::home, shortcut_key},
      {E::end, shortcut_key},
      {E::page_up, shortcut_key},
      {E::page_down, shortcut_key},
      {E::up, field},
      {E::down, field},
      {E::left, field},
      {E::right, field},
      {E::plus, field},
      {E::minus, field},
      {E::space, field},
      {E::undo, with(revert_fields)},
      {E::redo, with(reapply_fields)},
  };
  return keys;
}

}  // namespace

void tell_group_has_no_channels(app::App& app, int group) {
  const std::string text = "GROUP" + model::number_text(group) +
                           " has no channels.|"
                           "Give it channels with Grp/Ch > Number Of Channels.|";
  app.ui.alert_box(ui::AlertStyle::centred, text,
                   ui::Rect{.top = 9, .left = 12, .bottom = 13, .right = 68}, "OK");
}

void edit_channel_data(app::App& app) {
  const int group = app.state.current_group;
  ChannelEditor ed(app);
  ed.channel_count = app.data.channels_per_group.at(static_cast<std::size_t>(group));
  if (ed.channel_count <= 0) {
    tell_group_has_no_channels(app, group);
    return;
  }

  open_editor_window(ed);
  ed.current_button() = 0;
  display_channel(ed);
  ui::ModalDialog dialog(app.ui, app.focus_main);
  dialog.keys = editor_keys(ed);
  dialog.run();
  app.ui.close_window(editor_window);
}

}  // namespace channel
