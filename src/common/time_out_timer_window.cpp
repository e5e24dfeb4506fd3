// SPDX-License-Identifier: GPL-3.0-or-later
// The TIME OUT TIMER window: the time-out time in half minutes and the inhibit time in
// seconds. It sits one row lower on a VR580, below that model's extra Battery Save row.
#include "common/time_out_timer_window.h"

#include <array>

#include "app/change_step.h"
#include "channel/field_labels.h"
#include "common/stepped_values_window.h"
#include "model/value_lists.h"

namespace common {

namespace {

constexpr std::array<SteppedValueRow, 2> rows{{
    {.label = "TX Time Out Time  [+/-] :        min.",
     .stop_col = 29,
     .stop_length = 3,
     .kind = model::kind_real_number,
     .width = 4,
     .rule = tx_time_out_time_rule},
    {.label = "TX Inhibit  Time  [+/-] :        sec.",
     .stop_col = 29,
     .stop_length = 3,
     .kind = model::kind_whole_number,
     .width = 3,
     .rule = tx_inhibit_time_rule},
}};

}  // namespace

void edit_time_out_timer(app::App& app) {
  // On a VR580 the window starts at row 10 instead of 9, one row lower; its bottom edge stays five
  // rows below its top either way.
  const int row1 = app.data.radio_model == model::model_vr580 ? 10 : 9;
  const SteppedValuesLayout layout{.row1 = row1,
                                   .col1 = 32,
                                   .row2 = row1 + 5,
                                   .col2 = 76,
                                   .separator_row = 5,
                                   .caption = "TIME OUT TIMER",
                                   .caption_col = 16,
                                   .button_row = 6,
                                   .ok_col = 7,
                                   .cancel_col = 19,
                                   .help_col = 35,
                                   .label_dialog = channel::dialog_time_out_timer,
                                   .help_context = HelpContext::time_out_timer,
                                   .enter_unfocuses_row = false,
                                   .rows = rows};
  model::CommonData& common = app.data.common;
  // The window edits doubles only, so the whole-number inhibit time is widened here. The order
  // must match the rows table, because values[0] and values[1] are written back by position.
  std::array<double, 2> values{common.tx_time_out_time, double(common.tx_inhibit_time)};
  // A false result, which comes from Cancel, returns before anything is written, so the common
  // data stays as it was.
  if (!run_stepped_values_window(app, layout, values)) return;
  // The step object lives until the function returns, so it spans both assignments below.
  const app::ChangeStep step(app, "Time-out timer");
  common.tx_time_out_time = values[0];
  // tx_inhibit_time_rule keeps a stepped value between 2 and 500 in steps of 2, which fits
  // std::int16_t. The cast drops any fraction.
  common.tx_inhibit_time = static_cast<std::int16_t>(values[1]);
}

}  // namespace common
