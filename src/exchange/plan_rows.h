// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a channel plan by column name: the first record names the columns (in any
// order, letter case aside); every later record is a row. Where each column stands is found
// once, when the rows are made.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "exchange/csv_table.h"
#include "exchange/plan_columns.h"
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
  bool has(PlanColumn column) const { return field_of_[column.position()] != absent; }
  // The row's cell of the column as written; "" for a column the plan does not have or a
  // row that ends before it.
  std::string_view cell(int row, PlanColumn column) const;
  // How many values the row holds past the columns the first line names (empty fields there
  // do not count: CHIRP ends rows with more commas than its header has).
  int extra_values(int row) const;

 private:
  static constexpr std::size_t absent = static_cast<std::size_t>(-1);

  std::size_t named_ = 0;  // how many columns the first line names
  // The field of every column of plan_columns.h in a row; `absent` for one the plan lacks.
  std::array<std::size_t, column_count> field_of_{};
  std::vector<CsvRecord> rows_;
};

}  // namespace exchange
