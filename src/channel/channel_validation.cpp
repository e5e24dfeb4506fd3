// SPDX-License-Identifier: GPL-3.0-or-later
// validate_channel: the channel checks applied to the CHANNEL DATA window.
#include "channel/channel_validation.h"

#include <string>

#include "channel/channel_editor_layout.h"
#include "channel/channel_editor_view.h"
#include "channel/channel_problem_messages.h"
#include "common/field_display.h"
#include "model/frequency_text.h"
#include "model/value_lists.h"

namespace channel {

using common::FieldMode;
using common::show_channel_problem;

namespace {

// An emptied RX frequency makes the channel empty: the working copy is reset and the next
// write-back stores a cleared record. The screen follows the working copy, so that a Goto
// that is then cancelled shows what would be stored.
void reset_to_empty_channel(ChannelEditor& ed) {
  ScreenChannel& shown = ed.shown;
  if (shown.rx_tone_type > model::tone_type_none) close_tone_field(ed, true);
  if (shown.tx_tone_type > model::tone_type_none) close_tone_field(ed, false);
  if (shown.ani_emergency == 3) close_code_field(ed);
  if (shown.emergency_switch == 2) {
    ed.app.data.emergency_group = 0;
    ed.app.data.emergency_record = 0;
  }
  const double tx_reference = shown.tx_reference;
  static_cast<ChannelWorkingCopy&>(shown) = ChannelWorkingCopy{};
  shown.rx_text = "0.0";
  shown.tx_text = "0.0";
  shown.alphabet_text = " ";
  shown.emergency_code_text = " ";
  shown.emergency_switch = 1;
  shown.tx_reference = tx_reference;
  shown.cleared = true;

  reopen_text_field(ed, field_tx_frequency, model::format_frequency(0.0));
  reopen_text_field(ed, field_alphabet, shown.alphabet_text);
  for (int field = 1; field <= ed.last_field; ++field) draw_value(ed, field, FieldMode::normal);
  const int focus = ed.current_edit_field();
  if (focus == field_rx_tone || focus == field_tx_tone || focus > ed.last_field)
    ed.current_edit_field() = field_rx_frequency;
}

}  // namespace

ChannelValidation validate_channel(ChannelEditor& ed) {
  show_field(ed, ed.current_edit_field(), FieldMode::normal);
  read_typed_texts(ed);
  if (model::frequency_value(ed.shown.rx_text) <= 0.0) {
    reset_to_empty_channel(ed);
    return ChannelValidation::passed;
  }

  app::App& app = ed.app;
  const auto problem = check_channel(ed.shown, app.data.common, app.data.band);
  if (!problem) return ChannelValidation::passed;
  show_channel_problem(app, *problem, editor_emergency_code_box_row(ed.model()));
  ed.current_button() = 0;
  ed.current_edit_field() = channel_field_number(problem->field, ed.model());
  show_field(ed, ed.current_edit_field(), FieldMode::focused);
  return ChannelValidation::problem_shown;
}

}  // namespace channel
