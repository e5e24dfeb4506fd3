// SPDX-License-Identifier: GPL-3.0-or-later
// What verify prints once the radio's image is in: each value the radio holds otherwise than
// the file would program it, in words, then the hex lines of the records no such value explains.
#pragma once

#include <string>

#include "model/programming_data.h"
#include "transfer/radio_image.h"

namespace cli {

struct VerifyReport {
  bool same = false;  // the radio holds exactly the file's image
  std::string text;   // the lines to print, each ending in '\n'
};

// Both images are decoded and compared value by value (radio -> file), so that a value the
// radio cannot hold never shows as a difference. A record whose bytes differ is listed in hex
// when the radio's values, built into an image the way the file's is, do not give its bytes
// (with `all_records` every record that differs is, and so it is when the radio's image cannot
// be decoded). `file_data` names the channels of the records; `path` the file.
VerifyReport verify_report(const transfer::RadioImage& radio, const transfer::RadioImage& file,
                           const model::ProgrammingData& file_data, const std::string& path,
                           bool all_records);

}  // namespace cli
