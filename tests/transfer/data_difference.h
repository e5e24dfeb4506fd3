// SPDX-License-Identifier: GPL-3.0-or-later
// For readable failures of data-set comparisons: the first field in which two data sets
// differ, "" when they are equal.
#pragma once

#include <string>

#include "model/programming_data.h"

namespace transfer {

// The checks go from coarse to fine: the common block, the group layout, model and band, then each
// record from 1 to max_records. The first differing record is described with both sides'
// frequencies, tones and tag as a/b pairs.
inline std::string first_difference(const model::ProgrammingData& a,
                                    const model::ProgrammingData& b) {
  if (!(a.common == b.common)) return "common";
  if (a.group_count != b.group_count || a.channels_per_group != b.channels_per_group)
    return "groups";
  if (a.radio_model != b.radio_model || a.band != b.band) return "model/band";
  for (int c = 1; c <= model::max_records; ++c) {
    const auto &x = a.record(c), &y = b.record(c);
    if (x == y) continue;
    return "record " + std::to_string(c) + ": rx " + std::to_string(x.rx_frequency) + "/" +
           std::to_string(y.rx_frequency) + " tx " + std::to_string(x.tx_frequency) + "/" +
           std::to_string(y.tx_frequency) + " tones " + std::to_string(x.rx_tone_type) + "," +
           std::to_string(x.rx_tone_code) + "," + std::to_string(x.tx_tone_type) + "," +
           std::to_string(x.tx_tone_code) + " / " + std::to_string(y.rx_tone_type) + "," +
           std::to_string(y.rx_tone_code) + "," + std::to_string(y.tx_tone_type) + "," +
           std::to_string(y.tx_tone_code) + " tag '" + x.alphabet.str() + "'/'" + y.alphabet.str() +
           "'";
  }
  // Equal data sets give the empty string. If every part compared above matches but the data sets
  // still differ, the difference is reported as the emergency designation.
  return a == b ? "" : "emergency designation";
}

}  // namespace transfer
