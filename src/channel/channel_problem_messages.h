// SPDX-License-Identifier: GPL-3.0-or-later
// The words and boxes of the channel check faults, as the channel editor and the channel copy
// show them; the channel plan import tells the same words as one sentence.
#pragma once

#include <optional>
#include <string>

#include "channel/channel_checks.h"
#include "common/shared_messages.h"

namespace channel {

// Where a message box stands (screen rows and columns).
struct BoxRect {
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  bool operator==(const BoxRect&) const = default;
};

struct ChannelProblemMessage {
  std::string text;  // alert_box text, style 4, button "OK"; each "|" ends a line
  BoxRect box;
  // A missing-code reminder is one of the shared messages, shown by show_message.
  std::optional<common::Message> shared_message = std::nullopt;
};

// The box of a bad emergency code stands below the Emergency Code field, whose row depends on
// the window: the editor's is one lower on the VR580 (which has the TX Low Power row), the
// copy's stands where the VR580 editor's does whatever the model.
int editor_emergency_code_box_row(int radio_model);
inline constexpr int copy_emergency_code_box_row = 19;

// The message of a problem; `emergency_code_box_row` is the top row of the box of a bad
// emergency code.
ChannelProblemMessage channel_problem_message(const ChannelProblem& problem,
                                              int emergency_code_box_row);

// The words alone, lines ending in "|" as the boxes break them.
std::string channel_problem_text(const ChannelProblem& problem);

}  // namespace channel
