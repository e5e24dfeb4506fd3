// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 diff A.DAT B.DAT`: compares two data files value by value and prints each value
// that differs as one line in the words of the program's windows.
#pragma once

#include <string>

#include "cli/console.h"

namespace cli {

struct DiffArguments {
  std::string first;
  std::string second;
};

// 0 when both files hold the same data, 1 when they differ, 2 when a file cannot be used.
int diff_command(Console& console, const DiffArguments& arguments);

}  // namespace cli
