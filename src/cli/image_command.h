// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 image FILE.DAT [--output FILE] [--records] [--ani CODE]`: the exact bytes a
// programming run sends for a data file (with a radio's own ANI code), or its 484 image
// records as hex lines with their addresses.
#pragma once

#include <string>

#include "cli/console.h"
#include "transfer/radio_image.h"

namespace cli {

// "0000: 71 1F 80 ... AA", one line per record, LF line ends.
std::string record_lines(const transfer::RadioImage& image);

struct ImageArguments {
  std::string path;
  std::string output;  // "" = standard output
  bool records = false;
  bool overwrite = false;  // replace an existing output file
  std::string ani = {};    // --ani: the image of a radio with this ANI code
};

// 1 when the data check fails (nothing is written); binary bytes are not sent to a terminal.
int image_command(Console& console, const ImageArguments& arguments);

}  // namespace cli
