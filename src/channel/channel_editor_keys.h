// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the CHANNEL DATA window that work on its fields: "+"/"-", Space, the arrows
// with their automatic copies, Tab and Shift+Tab.
#pragma once

#include "channel/channel_editor_state.h"
#include "model/value_lists.h"

namespace channel {

void step_focused_field(ChannelEditor& ed, model::StepDirection direction);
void toggle_focused_field(ChannelEditor& ed);
void move_up_down(ChannelEditor& ed, ui::DialogEvent event);
void move_left_right(ChannelEditor& ed, ui::DialogEvent event);
void focus_next(ChannelEditor& ed);
void focus_previous(ChannelEditor& ed);
// Moves the focus from one field to another, showing the old one normally.
void focus_field(ChannelEditor& ed, int field);

}  // namespace channel
