// SPDX-License-Identifier: GPL-3.0-or-later
// Column lookup in a channel plan.
#include "exchange/plan_rows.h"

#include <string>
#include <unordered_set>

#include "exchange/cell_text.h"

namespace exchange {

namespace {

// The position in plan_columns.h of the column `name` names; `column_count` for none.
std::size_t known_position(std::string_view name) {
  for (std::size_t i = 0; i < chirp_columns.size(); ++i)
    if (same_ignoring_case(name, chirp_columns[i])) return i;
  for (std::size_t i = 0; i < own_columns.size(); ++i)
    if (same_ignoring_case(name, own_columns[i])) return chirp_columns.size() + i;
  return column_count;
}

}  // namespace

platform::Result<PlanRows, PlanProblem> PlanRows::from(CsvTable table) {
  PlanRows rows;
  if (table.records.empty())
    return PlanProblem{0, "", "holds no rows: the first line names the columns", "", false};
  const CsvRecord& header = table.records.front();
  rows.field_of_.fill(absent);
  std::unordered_set<std::string> names;
  for (const std::string& field : header.fields) {
    const std::string name = upper_case(trimmed(field));
    if (!name.empty() && !names.insert(name).second)
      return PlanProblem{header.line, std::string(trimmed(field)), "names a column twice", "",
                         false};
    if (const std::size_t position = known_position(name); position < column_count)
      rows.field_of_[position] = rows.named_;
    ++rows.named_;
  }
  if (!rows.has("Frequency"))
    return PlanProblem{header.line, "",
                       "has no Frequency column: the first line names the columns, "
                       "separated by commas as CHIRP writes them (Location,Name,Frequency,...)",
                       "", false};
  rows.rows_.assign(std::make_move_iterator(table.records.begin() + 1),
                    std::make_move_iterator(table.records.end()));
  return rows;
}

int PlanRows::extra_values(int row) const {
  const std::vector<std::string>& fields = rows_[static_cast<std::size_t>(row)].fields;
  int extra = 0;
  for (std::size_t i = named_; i < fields.size(); ++i) extra += !trimmed(fields[i]).empty();
  return extra;
}

std::string_view PlanRows::cell(int row, PlanColumn column) const {
  const std::size_t field = field_of_[column.position()];
  const std::vector<std::string>& fields = rows_[static_cast<std::size_t>(row)].fields;
  return field < fields.size() ? std::string_view(fields[field]) : std::string_view();
}

}  // namespace exchange
