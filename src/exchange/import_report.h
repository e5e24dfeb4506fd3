// SPDX-License-Identifier: GPL-3.0-or-later
// What an import tells its user: the problems, many rows with the same fault told together,
// and what it changed to fit the radio (names made tags, powers made levels), each kind of
// change on one line with its count and a few examples.
#pragma once

#include <string>
#include <vector>

#include "exchange/channel_plan_import.h"

namespace exchange {

// "line 3, Frequency: 300.000000 MHz is outside the UHF band (402-512 MHz)", followed by
// " (row left out)" or " (left out)" when `left_out`.
std::string problem_line(const PlanProblem& problem, bool left_out);

// One line per kind of problem, in the order of their first lines: a problem met once in
// full, one met on several rows as a count with its first lines ("12 rows left out: outside
// the UHF band (402-512 MHz) (lines 3, 9, 12 ...)") and its first case in full. `left_out`:
// the values and rows are left out of the data set rather than refused.
std::vector<std::string> problem_report(const std::vector<PlanProblem>& problems, bool left_out);

// One line per kind of change the import made to fit the radio; none when it took every
// value as written. `radio_model` is the data set's.
std::vector<std::string> change_summary(const PlanImport& plan, int radio_model);

// Every row that became a channel: its line, its place and what it became.
std::vector<std::string> row_listing(const PlanImport& plan);

}  // namespace exchange
