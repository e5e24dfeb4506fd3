// SPDX-License-Identifier: GPL-3.0-or-later
// What an import found wrong with a channel plan, named by line and column.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

struct PlanProblem {
  int line = 0;         // the file's line (the row's first line); 0 for the plan as a whole
  std::string column;   // the column at fault; empty when it is the row or the plan
  std::string message;  // one sentence, quoting the value as the file holds it
  // The kind of problem in words without the value ("outside the UHF band"), so that many
  // rows with the same fault can be told together; empty when the message is its own kind.
  std::string kind;
  bool whole_row = false;  // the row cannot be a channel, rather than one value of it

  const std::string& kind_text() const { return kind.empty() ? message : kind; }
};

// A message box text ("You cannot select TX timer|while TX frequency equals zero|") as one
// sentence: its lines joined by blanks.
std::string one_sentence(std::string_view box_text);

}  // namespace exchange
