// SPDX-License-Identifier: GPL-3.0-or-later
// Column lookup in a channel plan.
#include "exchange/plan_rows.h"

#include "exchange/cell_text.h"

namespace exchange {

platform::Result<PlanRows, PlanProblem> PlanRows::from(CsvTable table) {
  PlanRows rows;
  if (table.records.empty())
    return PlanProblem{0, "", "holds no rows: the first line names the columns", "", false};
  const CsvRecord& header = table.records.front();
  for (const std::string& field : header.fields) {
    const std::string name = upper_case(trimmed(field));
    if (!name.empty() && rows.has(name))
      return PlanProblem{header.line, std::string(trimmed(field)), "names a column twice", "",
                         false};
    rows.names_.push_back(name);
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

bool PlanRows::has(std::string_view column) const {
  for (const std::string& n : names_)
    if (same_ignoring_case(n, column)) return true;
  return false;
}

int PlanRows::extra_values(int row) const {
  const std::vector<std::string>& fields = rows_[static_cast<std::size_t>(row)].fields;
  int extra = 0;
  for (std::size_t i = names_.size(); i < fields.size(); ++i) extra += !trimmed(fields[i]).empty();
  return extra;
}

std::string_view PlanRows::cell(int row, std::string_view column) const {
  const std::vector<std::string>& fields = rows_[static_cast<std::size_t>(row)].fields;
  for (std::size_t i = 0; i < names_.size() && i < fields.size(); ++i)
    if (same_ignoring_case(names_[i], column)) return fields[i];
  return {};
}

}  // namespace exchange
