// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the CHANNEL DATA window: opening it, displaying a channel, showing a field focused
// or normally, and the fields that come and go with the tone types and ANI/Emergency.
#pragma once

#include <string>
#include <string_view>

#include "channel/channel_editor_state.h"
#include "common/field_display.h"

namespace channel {

void open_editor_window(ChannelEditor& ed);
// Loads record current_record into the working copy, rebuilds the fields and focuses RX
// Frequency.
void display_channel(ChannelEditor& ed);
// Rebuilds the fields for the working copy as it is, and focuses RX Frequency.
void show_working_copy(ChannelEditor& ed);

// The label words and the value of a field, focused (inverse) or normally. A typed field's
// text is read into the working copy on the way.
void show_field(ChannelEditor& ed, int field, common::FieldMode mode);
// The value of a stepped field (show_channel_field); typed fields draw nothing.
void draw_value(ChannelEditor& ed, int field, common::FieldMode mode);

bool is_typed_field(const ChannelEditor& ed, int field);
// The current text of a typed field as the edit field holds it.
std::string field_text(ChannelEditor& ed, int field);
// Reads the texts of RX, TX, Alphabet and (while it exists) Emergency Code into the working
// copy, as the write-back and the channel copy take them.
void read_typed_texts(ChannelEditor& ed);

// Field 14 (rx) or 15 (tx) with its label, for the working tone type.
void open_tone_field(ChannelEditor& ed, bool rx);
void close_tone_field(ChannelEditor& ed, bool rx);
// The Emergency Code row appears while ANI/Emergency is EMERGENCY.
void open_code_field(ChannelEditor& ed);
void close_code_field(ChannelEditor& ed);
// Closes a typed field and opens it again holding `text`.
void reopen_text_field(ChannelEditor& ed, int field, std::string_view text);

void print_at(ChannelEditor& ed, int row, int col, std::string_view text);

}  // namespace channel
