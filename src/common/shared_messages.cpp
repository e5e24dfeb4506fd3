// SPDX-License-Identifier: GPL-3.0-or-later
// The shared message table.
#include "common/shared_messages.h"

#include <array>

namespace common {

namespace {

// In the order of Message.
constexpr std::array<SharedMessage, 5> messages = {{
    {"Clear data of all groups|Or|Clear data of only one group|", 8, 9, 13, 71, "All Group",
     "One Group", "Cancel"},
    {"Total channels in all groups|must not be greater than 200 channels|", 18, 18, 21, 62, "OK",
     "", ""},
    {"The number of channels in a group must be|greater than 11 and less than 100.|", 18, 14, 21,
     66, "OK", "", ""},
    {"Please enter the EMERGENCY code", 18, 14, 20, 66, "OK", "", ""},
    {"Please enter the ANI code in the|Common Data menu before select ANI", 18, 14, 21, 70, "OK",
     "", ""},
}};

}  // namespace

// The table entry is picked by the enumerator value, so the table must follow the order of
// Message. For example, total_channels (1) picks the second entry, a box from row 18, column 18 to
// row 21, column 62 with the single button "OK". Unused labels are empty.
const SharedMessage& shared_message(Message message) {
  return messages[static_cast<std::size_t>(message)];
}

}  // namespace common
