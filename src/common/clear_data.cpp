// SPDX-License-Identifier: GPL-3.0-or-later
// The erase commands with their confirmations and the wait window.
#include "common/clear_data.h"

#include <string>

#include "app/change_step.h"
#include "common/group_list.h"
#include "common/record_clear.h"
#include "common/show_message.h"
#include "model/number_text.h"

namespace common {

namespace {

// alert_box returns 1 for the first button, "OK"; any other result counts as a refusal.
bool confirmed(app::App& app, const std::string& question) {
  return app.ui.alert_box(ui::AlertStyle::centred, question,
                          ui::Rect{.top = 8, .left = 15, .bottom = 11, .right = 65}, "OK",
                          "Cancel") == 1;
}

// After a group is erased, the current position goes back to group 1, channel 1, record 1.
void set_first_channel_current(app::App& app) {
  app.state.current_group = 1;
  app.state.current_channel = 1;
  app.state.current_record = 1;
}

}  // namespace

bool clear_data(app::App& app, ClearMode mode) {
  switch (mode) {
    // The order is confirmation, wait window, change step, erase; the wait window stays up until
    // the case returns and it is destroyed.
    case ClearMode::all_groups: {
      if (!confirmed(app, "Do you really want to erase data of all groups ?|")) return false;
      const app::WaitWindow wait =
          app::show_wait_window(app, "....Erasing data....", "Please Wait");
      const app::ChangeStep step(app, "Clear channels");
      app::clear_all_channels(app);
      return true;
    }
    case ClearMode::one_group: {
      // A group number of 0 means no group was chosen, and nothing is asked or erased.
      const int group = choose_group(app);
      if (group == 0) return false;
      if (!confirmed(
              app, "Do you really want to erase data of GROUP" + model::number_text(group) + " ?|"))
        return false;
      const app::WaitWindow wait =
          app::show_wait_window(app, "....Erasing data....", "Please Wait");
      const app::ChangeStep step(app, "Clear group " + std::to_string(group));
      clear_group_records(app.data, group);
      set_first_channel_current(app);
      return true;
    }
    // Only the current record of the current group is erased; this case shows no wait window and
    // leaves the current position as it is.
    case ClearMode::channel:
      if (!confirmed(app, "Do you really want to erase data of CHANNEL" +
                              model::number_text(app.state.current_channel) + " ?|"))
        return false;
      const app::ChangeStep step(app, "Clear channel " + std::to_string(app.state.current_channel));
      clear_channel_record(app.data, app.state.current_group, app.state.current_record);
      return true;
  }
  // Reached only for a mode value outside the enum's three cases.
  return false;
}

// Only choices 1 and 2 erase anything; any other answer of the message does nothing, and
// clear_data's result is ignored.
void clear_command(app::App& app) {
  const int choice = show_message(app, Message::clear_choice);
  if (choice == 1) clear_data(app, ClearMode::all_groups);
  if (choice == 2) clear_data(app, ClearMode::one_group);
}

}  // namespace common
