// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed messages that several commands share, selected by help_context: the clear
// choice, the two channel count limits and the two missing-code reminders of a channel.
#pragma once

#include <string_view>

namespace common {

struct SharedMessage {
  std::string_view text;  // lines joined, each "|" ends a line
  int row1, col1, row2, col2;
  std::string_view label1, label2, label3;
};

// The message of help_context 3 to 7; nullptr for any other value.
const SharedMessage* shared_message(int help_context);

}  // namespace common
