// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed messages that several commands share: the clear choice, the two channel count
// limits and the two missing-code reminders of a channel.
#pragma once

#include <string_view>

namespace common {

enum class Message {
  clear_choice,        // all groups, one group or Cancel
  total_channels,      // more than 200 channels in all groups
  channels_per_group,  // a group's count outside 12..99
  emergency_code,      // an EMERGENCY channel without its code
  ani_code,            // ANI chosen without an ANI code in the common data
};

struct SharedMessage {
  std::string_view text;  // lines joined, each "|" ends a line
  int row1, col1, row2, col2;
  std::string_view label1, label2, label3;
};

const SharedMessage& shared_message(Message message);

}  // namespace common
