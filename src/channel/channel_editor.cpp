// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop of the CHANNEL DATA window.
#include "channel/channel_editor.h"

#include "channel/channel_editor_buttons.h"
#include "channel/channel_editor_keys.h"
#include "channel/channel_editor_layout.h"
#include "channel/channel_editor_view.h"
#include "model/number_text.h"
#include "ui/dialog_helpers.h"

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

void handle_event(ChannelEditor& ed, ui::DialogEvent event) {
  app::App& app = ed.app;
  const bool field_focus = ed.current_button() == 0 && ed.current_edit_field() != 0;
  switch (event) {
    case ui::DialogEvent::field_click:
      // The last field keeps its highlight while a button is focused: it goes now.
      show_field(ed, ed.current_edit_field(), FieldMode::normal);
      ed.current_edit_field() = app.ui.clicked_field();
      ed.current_button() = 0;
      show_field(ed, ed.current_edit_field(), FieldMode::focused);
      break;
    case ui::DialogEvent::escape:
      ed.done = true;
      break;
    case ui::DialogEvent::enter:
      app.state.edit_record = app.state.current_record;
      perform_button(ed, ui::take_default_button(app.ui, editor_buttons));
      show_focus_on_button(ed);
      break;
    case ui::DialogEvent::button_click:
      app.state.edit_record = app.state.current_record;
      ui::take_default_button(app.ui, editor_buttons);
      ed.current_button() = app.ui.clicked_button();
      perform_button(ed, ed.current_button());
      show_focus_on_button(ed);
      break;
    case ui::DialogEvent::tab:
      focus_next(ed);
      break;
    case ui::DialogEvent::shift_tab:
      focus_previous(ed);
      break;
    case ui::DialogEvent::home:
    case ui::DialogEvent::end:
    case ui::DialogEvent::page_up:
    case ui::DialogEvent::page_down:
      app.state.edit_record = app.state.current_record;
      ui::take_default_button(app.ui, editor_buttons);
      ed.pending_shortcut = shortcut_button(event);
      perform_button(ed, ed.pending_shortcut);
      ed.current_button() = 0;
      // The focus returns to a field; without one the keys would have nowhere to go.
      if (ed.current_edit_field() == 0) ed.current_edit_field() = 1;
      show_field(ed, ed.current_edit_field(), FieldMode::focused);
      break;
    case ui::DialogEvent::up:
    case ui::DialogEvent::down:
      if (field_focus) move_up_down(ed, event);
      break;
    case ui::DialogEvent::left:
    case ui::DialogEvent::right:
      if (field_focus) move_left_right(ed, event);
      break;
    case ui::DialogEvent::plus:
    case ui::DialogEvent::minus:
      if (field_focus)
        step_focused_field(ed, event == ui::DialogEvent::plus ? model::StepDirection::up
                                                              : model::StepDirection::down);
      break;
    case ui::DialogEvent::space:
      if (field_focus) toggle_focused_field(ed);
      break;
    default:
      break;
  }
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
  while (!ed.done) {
    // The loop keeps its own focus: what the toolkit reports is read from dialog_event.
    int button = ed.current_button();
    int field = button != 0 ? 0 : ed.current_edit_field();
    if (button != 0 || field == 0) {
      app.ui.run_dialog(button, field, ui::InputType::none, 0);
    } else {
      const int tone_type = field == field_tx_tone ? ed.shown.tx_tone_type : ed.shown.rx_tone_type;
      const EditorFieldSpec spec = editor_field(field, ed.model(), tone_type);
      app.ui.run_dialog(button, field, input_type_of(spec.entry), spec.decimal_position);
    }
    handle_event(ed, app.ui.dialog_event());
  }
  app.ui.close_window(editor_window);
}

}  // namespace channel
