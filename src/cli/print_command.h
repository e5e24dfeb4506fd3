// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 print FILE.DAT [--output FILE | --printer FILE]`: the printed listing of a data
// file, byte for byte what File > Print sends to the printer, on standard output, into a
// file, or to the printer file or device as File > Print sends it.
#pragma once

#include <string>

#include "cli/console.h"
#include "model/programming_data.h"

namespace cli {

// The printer test line and the report lines, each ended with CR LF.
std::string listing_bytes(const model::ProgrammingData& data);

struct PrintArguments {
  std::string path;
  std::string output;      // "" = standard output
  bool overwrite = false;  // replace an existing output file
};

// The --output file is written as a whole new file; `printer_file` (--printer) line by line,
// as File > Print writes it, which suits a device. Only one of them may be given.
int print_command(Console& console, const PrintArguments& arguments,
                  const std::string& printer_file = "");

}  // namespace cli
