// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the CHANNEL DATA window that work on its fields: "+"/"-", Space, the arrows
// with their automatic copies, Tab and Shift+Tab, Ctrl-Z and Ctrl-Y.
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
// Ctrl-Z: the fields back as they were when the channel was shown, what was typed kept for
// Ctrl-Y, which puts it back while nothing else was typed since. Nothing is stored; either
// beeps when there is nothing to take back.
void revert_fields(ChannelEditor& ed);
void reapply_fields(ChannelEditor& ed);

}  // namespace channel
