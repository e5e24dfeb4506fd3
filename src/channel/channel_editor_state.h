// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one run of the CHANNEL DATA window, shared by the files that draw it, handle
// its keys, check the channel and store it.
#pragma once

#include <array>
#include <optional>

#include "app/app.h"
#include "channel/screen_channel.h"

namespace channel {

struct ChannelEditor {
  explicit ChannelEditor(app::App& a) : app(a) {}

  app::App& app;
  int channel_count = 1;   // of the current group; Previous and Next wrap within it
  ScreenChannel shown;     // the channel on screen
  ScreenChannel as_shown;  // the channel as it was when it was shown (Ctrl-Z goes back to it)
  std::optional<ScreenChannel> typed;  // what Ctrl-Z took off the fields, for Ctrl-Y
  int last_field = 11;                 // the last field of the main column
  int pending_shortcut = 0;  // button 5..8 of the last Home/End/PgUp/PgDn until the next Tab
  bool done = false;
  std::array<bool, 16> field_open{};  // edit fields 1..15 currently open

  int model() const { return app.data.radio_model; }
  int& current_button() { return app.focus_main.current_button; }
  int& current_edit_field() { return app.focus_main.current_edit_field; }
};

constexpr int editor_window = 1;
constexpr int editor_buttons = 8;
enum EditorButton : int {
  button_ok = 1,
  button_cancel = 2,
  button_help = 3,
  button_clear = 4,
  button_goto = 5,
  button_previous = 6,
  button_next = 7,
  button_copy = 8,
};

}  // namespace channel
