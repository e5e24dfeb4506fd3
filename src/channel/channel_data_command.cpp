// SPDX-License-Identifier: GPL-3.0-or-later
// The channel data loop.
#include "channel/channel_data_command.h"

#include "channel/channel_editor.h"
#include "common/group_list.h"

namespace channel {

void channel_data_command(app::App& app) {
  // A group without channels is answered by the editor with a message; the list comes back.
  while (common::choose_group(app) != 0) edit_channel_data(app);
}

}  // namespace channel
