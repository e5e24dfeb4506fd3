// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes given to the channel plan import read without a crash; a data set
// with channels it makes keeps the editor's rules, so exporting it and importing that again
// gives the same data file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/channel_plan_export.h"
#include "exchange/channel_plan_import.h"
#include "files/data_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  model::ProgrammingData base;
  base.common.time_out_timer = 2;  // so that the timers may be set
  base.common.ani_transmit_timing = 2;
  base.common.ani_code = "123";
  const exchange::PlanImport plan = exchange::import_channel_plan(input, base, std::nullopt);
  // A plan without a channel is written nowhere (the import refuses it), so it has no file to
  // give back.
  if (!plan.data || plan.channels == 0) return 0;
  const int total = model::total_channels(*plan.data);
  if (total < 1 || total > model::max_records || plan.channels > total) std::abort();
  const exchange::PlanImport again = exchange::import_channel_plan(
      exchange::channel_plan_csv(*plan.data), *plan.data, plan.data->band);
  if (!again.data || !again.problems.empty()) std::abort();
  if (files::data_file_bytes(*again.data) != files::data_file_bytes(*plan.data)) std::abort();
  return 0;
}
