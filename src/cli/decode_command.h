// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 decode STREAM --output OUT.DAT`: a captured stream of a radio's image turned back
// into a data file by the decoder the Read command uses. The image starts at the first
// header found, as Read finds it on the serial line; a stream that ends early is incomplete,
// one whose frames or values were damaged on the line is refused like a reading.
#pragma once

#include <string>

#include "cli/console.h"

namespace cli {

struct DecodeArguments {
  std::string stream;
  std::string output;
  bool force = false;           // decode an incomplete image
  bool overwrite = false;       // replace an existing output file
  bool accept_damaged = false;  // decode an image that arrived damaged
};

int decode_command(Console& console, const DecodeArguments& arguments);

}  // namespace cli
