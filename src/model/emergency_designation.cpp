// SPDX-License-Identifier: GPL-3.0-or-later
// The emergency designation test and its removal.
#include "model/emergency_designation.h"

namespace model {

bool emergency_channel_exists(const ProgrammingData& data) {
  const int group = data.emergency_group, record = data.emergency_record;
  if (group == 0 && record == 0) return true;
  if (group < 1 || group > data.group_count || group > max_groups) return false;
  // Records are numbered across all groups, so this group's records run from one past the count
  // for groups 1 to group-1 up to the count for groups 1 to group; group 1 starts at record 1.
  const int first = channels_in_groups(data, 1, group - 1) + 1;
  const int last = channels_in_groups(data, 1, group);
  return record >= first && record <= last && record <= max_records;
}

void drop_emergency_designation(ProgrammingData& data) {
  data.emergency_group = 0;
  data.emergency_record = 0;
  for (int r = 1; r <= max_records; ++r) {
    ChannelRecord& channel = data.record(r);
    // Channels with any other ani_emergency value keep their code.
    if (channel.ani_emergency != 3) continue;
    channel.ani_emergency = 1;
    channel.emergency_code = "";
  }
}

std::string emergency_designation_text(const EmergencyDesignation& dropped) {
  return "group " + std::to_string(dropped.group) + ", record " + std::to_string(dropped.record);
}

std::string missing_emergency_message(const std::string& holder,
                                      const EmergencyDesignation& dropped) {
  std::string consequence = missing_emergency_channel;
  // The constant holds exactly one "; ", so find never returns npos here; keeping the semicolon
  // and adding "|" breaks the box line after it.
  consequence.replace(consequence.find("; "), 2, ";|");  // two lines for the box
  return holder + " names " + emergency_designation_text(dropped) + " as its emergency channel.|" +
         consequence + "|";
}

}  // namespace model
