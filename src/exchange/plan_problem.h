// SPDX-License-Identifier: GPL-3.0-or-later
// What an import found wrong with a channel plan, named by line and column.
#pragma once

#include <string>

namespace exchange {

struct PlanProblem {
  int line = 0;            // the file's line (the row's first line); 0 for the plan as a whole
  std::string column;      // the column at fault; empty when it is the row or the plan
  std::string message;     // as the editor shows it: each line of the text ends in "|"
  bool whole_row = false;  // the row cannot be a channel, rather than one value of it
};

}  // namespace exchange
