// SPDX-License-Identifier: GPL-3.0-or-later
// The emergency designation read from a file or a radio: whether the channel it names
// exists, and how an impossible one is dropped without throwing the rest away.
#pragma once

#include <string>

#include "model/programming_data.h"

namespace model {

// What the user is told when a designation is dropped.
inline constexpr const char* missing_emergency_channel =
    "The emergency channel it names does not exist; no channel is marked as emergency.";

struct EmergencyDesignation {
  int group = 0;
  int record = 0;
  bool operator==(const EmergencyDesignation&) const = default;
};

// True when there is no designation (group and record 0) or when it names a channel of the
// group layout: a group 1..group_count and one of that group's records.
bool emergency_channel_exists(const ProgrammingData& data);

// Leaves no emergency channel: the designation becomes 0, 0 and every channel set to
// EMERGENCY is set to OFF with its code blanked, as switching the emergency channel off in
// the channel editor leaves it.
void drop_emergency_designation(ProgrammingData& data);

// "group 12, record 250": the designation as it was named.
std::string emergency_designation_text(const EmergencyDesignation& dropped);

// The message box text for a designation dropped from what `holder` names ("TEST.DAT",
// "The radio"): the values, then the consequence, in lines ending with "|".
std::string missing_emergency_message(const std::string& holder,
                                      const EmergencyDesignation& dropped);

}  // namespace model
