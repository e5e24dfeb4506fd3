// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 export FILE.DAT [--output F.csv]`: a data file as a channel plan in CHIRP's
// generic CSV, for spreadsheets and CHIRP.
#pragma once

#include <string>

#include "cli/console.h"

namespace cli {

struct ExportArguments {
  std::string path;
  std::string output;      // "" = standard output
  bool overwrite = false;  // replace an existing output file
};

int export_command(Console& console, const ExportArguments& arguments);

}  // namespace cli
