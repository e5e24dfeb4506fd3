// SPDX-License-Identifier: GPL-3.0-or-later
// The BATTERY SAVE window: three times in msec and sec, each stepped inside its range.
#include "common/battery_save_window.h"

#include <array>

#include "app/change_step.h"
#include "channel/field_labels.h"
#include "common/stepped_values_window.h"
#include "model/value_lists.h"

namespace common {

namespace {

// Each entry field starts at column 26 of its label, and its stop length equals the digit width: 4
// for the msec times and 3 for RESUME. The rules that bound the values are named per row.
constexpr std::array<SteppedValueRow, 3> rows{{
    {.label = "ON Time        [+/-] :         msec.",
     .stop_col = 26,
     .stop_length = 4,
     .kind = model::kind_whole_number,
     .width = 4,
     .rule = battery_save_on_time_rule},
    {.label = "OFF Time       [+/-] :         msec.",
     .stop_col = 26,
     .stop_length = 4,
     .kind = model::kind_whole_number,
     .width = 4,
     .rule = battery_save_off_time_rule},
    {.label = "RESUME Time    [+/-] :         sec.",
     .stop_col = 26,
     .stop_length = 3,
     .kind = model::kind_whole_number,
     .width = 3,
     .rule = battery_save_resume_time_rule},
}};

}  // namespace

void edit_battery_save(app::App& app) {
  // The coordinates place the window at rows 9 to 15 and columns 34 to 76. With
  // enter_unfocuses_row set, Enter leaves the row being edited.
  const SteppedValuesLayout layout{.row1 = 9,
                                   .col1 = 34,
                                   .row2 = 15,
                                   .col2 = 76,
                                   .separator_row = 6,
                                   .caption = "BATTERY SAVE",
                                   .caption_col = 15,
                                   .button_row = 7,
                                   .ok_col = 5,
                                   .cancel_col = 16,
                                   .help_col = 31,
                                   .label_dialog = channel::dialog_battery_save,
                                   .help_context = HelpContext::battery_save,
                                   .enter_unfocuses_row = true,
                                   .rows = rows};
  model::CommonData& common = app.data.common;
  // The stored int16 times are widened to double because the stepped window edits doubles; the
  // order must match `rows`.
  std::array<double, 3> values{double(common.battery_save_on_time),
                               double(common.battery_save_off_time),
                               double(common.battery_save_resume_time)};
  // Cancel returns before any change step or write, so the common data stays as it was.
  if (!run_stepped_values_window(app, layout, values)) return;
  // One step named "Battery save" covers all three writes.
  const app::ChangeStep step(app, "Battery save");
  // static_cast drops any fraction, so a stepped value of 250.0 is stored as 250.
  common.battery_save_on_time = static_cast<std::int16_t>(values[0]);
  common.battery_save_off_time = static_cast<std::int16_t>(values[1]);
  common.battery_save_resume_time = static_cast<std::int16_t>(values[2]);
}

}  // namespace common
