// SPDX-License-Identifier: GPL-3.0-or-later
// The GROUP list.
#include "common/group_list.h"

#include <string>
#include <vector>

#include "channel/group_layout.h"

namespace common {

int choose_group(app::App& app) {
  const std::vector<std::string> items = channel::group_list_items(app.data);
  const int chosen = app.ui.list_box(items, static_cast<int>(items.size()), 14);
  // Cancel or a number outside the items returns 0 and leaves the current group, channel and
  // record as they were.
  if (chosen < 1 || chosen > static_cast<int>(items.size())) return 0;
  // The group number is the last character of the chosen item, read as a digit: an item ending in
  // "3" gives group 3.
  const int group = items[static_cast<std::size_t>(chosen - 1)].back() - '0';
  app.state.current_group = group;
  app.state.current_channel = 1;
  // The first record of the group is one past the channels of all earlier groups. With groups 1
  // and 2 holding 12 and 20 channels, group 3 starts at record 33.
  app.state.current_record = model::channels_in_groups(app.data, 1, group - 1) + 1;
  return group;
}

}  // namespace common
