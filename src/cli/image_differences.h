// SPDX-License-Identifier: GPL-3.0-or-later
// Where a radio's image differs from the image a data file produces, record by record, each
// named by what it holds: common data, a group, a channel's RX or TX record, the codes.
#pragma once

#include <string>
#include <vector>

#include "model/programming_data.h"
#include "transfer/radio_image.h"

namespace cli {

// "common data (radio-wide settings)", "group 2 record", "group 1, channel 3 RX record",
// "ANI code record (characters 1-16)"... `data` gives the group layout of the channels.
std::string record_meaning(int k, const model::ProgrammingData& data);

struct ImageDifference {
  int record = 0;  // 1..484
  std::string meaning;
};

std::vector<ImageDifference> image_differences(const transfer::RadioImage& radio,
                                               const transfer::RadioImage& file,
                                               const model::ProgrammingData& data);

// "0580 group 1, channel 3 RX record" and the radio's and the file's bytes below it.
std::string difference_text(const ImageDifference& difference, const transfer::RadioImage& radio,
                            const transfer::RadioImage& file);

}  // namespace cli
