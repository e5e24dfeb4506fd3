// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a channel plan by column name: the first record names the columns (in any
// order, letter case aside); every later record is a row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_table.h"
#include "exchange/plan_problem.h"
#include "platform/failure.h"

namespace exchange {

class PlanRows {
 public:
  // The rows of `table`, or the problem that keeps it from being a channel plan: no records,
  // a column named twice, no Frequency column.
  static platform::Result<PlanRows, PlanProblem> from(CsvTable table);

  int size() const { return static_cast<int>(rows_.size()); }
  int line(int row) const { return rows_[static_cast<std::size_t>(row)].line; }
  bool has(std::string_view column) const;
  // The row's cell of the column as written; "" for a column the plan does not have or a
  // row that ends before it.
  std::string_view cell(int row, std::string_view column) const;
  // How many values the row holds past the columns the first line names (empty fields there
  // do not count: CHIRP ends rows with more commas than its header has).
  int extra_values(int row) const;

 private:
  std::vector<std::string> names_;
  std::vector<CsvRecord> rows_;
};

}  // namespace exchange
