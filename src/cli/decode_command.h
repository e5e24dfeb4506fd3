// `mdx4710 decode STREAM --output OUT.DAT`: a captured stream of a radio's image, starting
// at its header, turned back into a data file by the decoder the Read command uses.
#pragma once

#include <string>

#include "cli/console.h"

namespace cli {

struct DecodeArguments {
  std::string stream;
  std::string output;
  bool force = false;  // replace an existing output file
};

int decode_command(Console& console, const DecodeArguments& arguments);

}  // namespace cli
