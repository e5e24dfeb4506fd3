// The BATTERY SAVE window: three times in msec and sec, each stepped inside its range.
#include "common/battery_save_window.h"

#include <array>

#include "channel/field_labels.h"
#include "model/value_lists.h"
#include "common/stepped_values_window.h"

namespace common {

namespace {

constexpr std::array<SteppedValueRow, 3> rows{{
    {"ON Time        [+/-] :         msec.", 26, 4, model::kind_whole_number, 4,
     battery_save_on_time_rule},
    {"OFF Time       [+/-] :         msec.", 26, 4, model::kind_whole_number, 4,
     battery_save_off_time_rule},
    {"RESUME Time    [+/-] :         sec.", 26, 3, model::kind_whole_number, 3,
     battery_save_resume_time_rule},
}};

}  // namespace

void edit_battery_save(app::App& app) {
  const SteppedValuesLayout layout{
      9, 34, 15, 76, 6, "BATTERY SAVE", 15, 7, 5, 16, 31, channel::dialog_battery_save, 4,
      true, rows};
  model::CommonData& common = app.data.common;
  std::array<double, 3> values{double(common.battery_save_on_time),
                               double(common.battery_save_off_time),
                               double(common.battery_save_resume_time)};
  if (!run_stepped_values_window(app, layout, values)) return;
  common.battery_save_on_time = static_cast<std::int16_t>(values[0]);
  common.battery_save_off_time = static_cast<std::int16_t>(values[1]);
  common.battery_save_resume_time = static_cast<std::int16_t>(values[2]);
}

}  // namespace common
