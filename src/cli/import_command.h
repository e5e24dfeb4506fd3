// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 import F.csv --output NEW.DAT`: a channel plan from a spreadsheet or CHIRP made
// into a data file, every value checked with the channel editor's rules, then the data check
// made before programming.
#pragma once

#include <string>

#include "cli/console.h"

namespace cli {

struct ImportArguments {
  std::string plan;    // the CSV file
  std::string output;  // the data file to write
  std::string band;    // "UHF", "VHF", or "" for the band of --common, else of the frequencies
  std::string model;   // "KV7700", "VR580", or "" for the model of --common, else KV7700
  std::string common;  // a data file whose common data the new one takes; "" = the defaults
  // Write even when values break the rules (they are left out and listed).
  bool force = false;
  bool overwrite = false;  // replace an existing output file
  bool verbose = false;    // every problem and every row, rather than a summary
};

// 0 when written and the data check passes; 1 when written but the check fails; 2 when
// nothing was written.
int import_command(Console& console, const ImportArguments& arguments);

}  // namespace cli
