// The TIME OUT TIMER window: the time-out time in half minutes and the inhibit time in
// seconds. It sits one row lower on a VR580, below that model's extra Battery Save row.
#include "common/time_out_timer_window.h"

#include <array>

#include "channel/field_labels.h"
#include "model/value_lists.h"
#include "common/stepped_values_window.h"

namespace common {

namespace {

constexpr std::array<SteppedValueRow, 2> rows{{
    {"TX Time Out Time  [+/-] :        min.", 29, 3, model::kind_real_number, 4,
     tx_time_out_time_rule},
    {"TX Inhibit  Time  [+/-] :        sec.", 29, 3, model::kind_whole_number, 3,
     tx_inhibit_time_rule},
}};

}  // namespace

void edit_time_out_timer(app::App& app) {
  const int row1 = app.data.radio_model == model::model_vr580 ? 10 : 9;
  const SteppedValuesLayout layout{
      row1, 32, row1 + 5, 76, 5, "TIME OUT TIMER", 16, 6, 7, 19, 35,
      channel::dialog_time_out_timer, 5, false, rows};
  model::CommonData& common = app.data.common;
  std::array<double, 2> values{common.tx_time_out_time, double(common.tx_inhibit_time)};
  if (!run_stepped_values_window(app, layout, values)) return;
  common.tx_time_out_time = values[0];
  common.tx_inhibit_time = static_cast<std::int16_t>(values[1]);
}

}  // namespace common
