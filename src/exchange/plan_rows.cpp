// SPDX-License-Identifier: GPL-3.0-or-later
// Column lookup in a channel plan.
#include "exchange/plan_rows.h"

#include <algorithm>
#include <numeric>
#include <string>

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

// The first of `names` that an earlier one repeats; `names.size()` when none does. Empty
// names do not count.
std::size_t first_repeated(const std::vector<std::string>& names) {
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&names](std::size_t a, std::size_t b) { return names[a] < names[b]; });
  // Equal names stand together in the order they are written: every one after the first of
  // its kind repeats it.
  std::size_t first = names.size();
  for (std::size_t i = 1; i < order.size(); ++i)
    if (!names[order[i]].empty() && names[order[i]] == names[order[i - 1]])
      first = std::min(first, order[i]);
  return first;
}

}  // namespace

platform::Result<PlanRows, PlanProblem> PlanRows::from(CsvTable table) {
  PlanRows rows;
  if (table.records.empty())
    return PlanProblem{0, "", "holds no rows: the first line names the columns", "", false};
  const CsvRecord& header = table.records.front();
  std::vector<std::string> names;
  names.reserve(header.fields.size());
  for (const std::string& field : header.fields) names.push_back(upper_case(trimmed(field)));
  if (const std::size_t repeated = first_repeated(names); repeated < names.size())
    return PlanProblem{header.line, std::string(trimmed(header.fields[repeated])),
                       "names a column twice", "", false};
  rows.named_ = names.size();
  rows.field_of_.fill(absent);
  for (std::size_t field = 0; field < names.size(); ++field)
    if (const std::size_t position = known_position(names[field]); position < column_count)
      rows.field_of_[position] = field;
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
