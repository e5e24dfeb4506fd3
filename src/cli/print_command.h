// `mdx4710 print FILE.DAT [--output FILE]`: the printed listing of a data file, byte for
// byte what File > Print sends to the printer, on standard output or into a file.
#pragma once

#include <string>

#include "cli/console.h"
#include "shell/programming_data.h"

namespace cli {

// The printer test line and the report lines, each ended with CR LF.
std::string listing_bytes(const shell::ProgrammingData& data);

int print_command(Console& console, const std::string& path, const std::string& output);

}  // namespace cli
