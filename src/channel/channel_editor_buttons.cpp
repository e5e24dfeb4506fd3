// SPDX-License-Identifier: GPL-3.0-or-later
// What each button of the CHANNEL DATA window does, and the write-back of the channel.
#include "channel/channel_editor_buttons.h"

#include <string>

#include "app/change_step.h"
#include "channel/channel_editor_keys.h"
#include "channel/channel_editor_layout.h"
#include "channel/channel_editor_rules.h"
#include "channel/channel_editor_view.h"
#include "channel/channel_validation.h"
#include "channel/working_copy_record.h"
#include "common/clear_data.h"
#include "common/copy_data.h"
#include "common/go_to_channel.h"
#include "common/show_help.h"

namespace channel {

using common::FieldMode;

namespace {

// "Edit channel 3 of group 1": the channel the write-back stores (PgUp and PgDn have made
// the next one current already).
std::string written_channel_name(const ChannelEditor& ed) {
  // The channel number is edit_record minus the records counted for groups 1 to group - 1: with 8
  // counted there and edit_record 11, this reads "Edit channel 3 of group 2".
  const int group = ed.app.state.current_group;
  const int channel =
      ed.app.state.edit_record - model::channels_in_groups(ed.app.data, 1, group - 1);
  return "Edit channel " + std::to_string(channel) + " of group " + std::to_string(group);
}

void write_back(ChannelEditor& ed) {
  // The step is named before anything changes and lives to the end of the function, so it spans
  // the whole write-back.
  const app::ChangeStep step(ed.app, written_channel_name(ed));
  // After Clear the shown values are written as they stand, and the flag is consumed so the next
  // write-back reads the typed texts again.
  if (ed.shown.cleared)
    ed.shown.cleared = false;
  else
    read_typed_texts(ed);
  // edit_record, not current_record: press and shortcut set it before the button runs, so it still
  // names the channel being left after Previous, Next or Goto has moved on.
  write_back_channel(ed.app.data, ed.app.state.current_group, ed.app.state.edit_record,
                     working_copy_record(ed.shown), ed.shown.emergency_switch);
}

void move_to(ChannelEditor& ed, ChannelPosition to) {
  ed.app.state.current_channel = to.channel;
  ed.app.state.current_record = to.record;
}

ChannelPosition here(const ChannelEditor& ed) {
  return {ed.app.state.current_channel, ed.app.state.current_record};
}

void copy_channel(ChannelEditor& ed) {
  const int focused = ed.current_edit_field();
  read_typed_texts(ed);
  ScreenChannel values = ed.shown;
  // Unless ANI/Emergency is 3, the code is replaced by a single space, so no code hidden from the
  // window goes into the copy.
  if (values.ani_emergency != 3) values.emergency_code_text = " ";
  const int result = common::copy_data(ed.app, 2, &values);
  // copy_reload redraws the whole channel; copy_refocus only moves the highlight; any other result
  // leaves the window untouched.
  if (result == common::copy_reload) {
    display_channel(ed);
  } else if (result == common::copy_refocus) {
    // copy_data has put the focus on the field to correct.
    const int field = ed.current_edit_field();
    // The old focus is put back for a moment so show_field draws that field normally, then the
    // field copy_data chose is restored and highlighted.
    ed.current_edit_field() = focused;
    show_field(ed, focused, FieldMode::normal);
    ed.current_edit_field() = field;
    show_field(ed, field, FieldMode::focused);
  }
}

}  // namespace

void perform_button(ChannelEditor& ed, int button) {
  app::App& app = ed.app;
  // Numbers outside 1 to editor_buttons do nothing.
  if (button < 1 || button > editor_buttons) return;
  // Every button except Cancel gets state 2 before it acts.
  if (button != button_cancel) app.ui.set_button_state(button, 2);
  switch (button) {
    case button_ok:
      // A channel that fails validation is neither written nor closed, and the window stays open.
      if (validate_channel(ed) == ChannelValidation::passed) {
        write_back(ed);
        ed.done = true;
      }
      break;
    case button_cancel:
      ed.done = true;
      break;
    case button_help:
      common::show_help(app, common::HelpContext::channel_data);
      break;
    case button_clear:
      // Clear always ends with the focus on RX Frequency, but the channel is redrawn only when
      // clear_data reports that it cleared.
      show_field(ed, ed.current_edit_field(), FieldMode::normal);
      if (common::clear_data(app, common::ClearMode::channel)) display_channel(ed);
      ed.current_button() = 0;
      ed.current_edit_field() = 1;
      show_field(ed, field_rx_frequency, FieldMode::focused);
      break;
    case button_goto:
      // The channel is validated before the Goto prompt, and written and redrawn only when
      // go_to_channel returns 1.
      if (validate_channel(ed) == ChannelValidation::passed && common::go_to_channel(app) == 1) {
        write_back(ed);
        display_channel(ed);
      }
      break;
    case button_previous:
    case button_next:
      if (validate_channel(ed) == ChannelValidation::passed) {
        // The position moves before the write-back. write_back stores edit_record, which is the
        // channel left, and display_channel then shows the new current one.
        move_to(ed, button == button_previous ? previous_channel(here(ed), ed.channel_count)
                                              : next_channel(here(ed), ed.channel_count));
        write_back(ed);
        display_channel(ed);
      }
      break;
    case button_copy:
      copy_channel(ed);
      break;
  }
}

}  // namespace channel
