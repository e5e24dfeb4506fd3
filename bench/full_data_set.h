// SPDX-License-Identifier: GPL-3.0-or-later
// The data set the benchmarks work on: 200 programmed channels in nine groups.
#pragma once

#include "model/programming_data.h"

namespace bench {

inline model::ProgrammingData full_data() {
  model::ProgrammingData d;
  d.group_count = 9;
  d.channels_per_group = {0, 40, 20, 20, 20, 20, 20, 20, 20, 20};
  for (int r = 1; r <= model::max_records; ++r) {
    auto& ch = d.record(r);
    ch.rx_frequency = 450.0 + r * 0.0125;
    ch.tx_frequency = 455.0 + r * 0.0125;
    ch.rx_tone_type = static_cast<std::int16_t>(1 + r % 4);
    ch.rx_tone_code = static_cast<std::int16_t>(1 + r % 50);
    ch.ani_emergency = static_cast<std::int16_t>(1 + r % 3);
    ch.alphabet = "AB";
  }
  return d;
}

}  // namespace bench
