// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a channel plan: rows to channels, channels to places, places to a data set.
#include "exchange/channel_plan_import.h"

#include <algorithm>
#include <string>

#include "exchange/cell_text.h"
#include "exchange/csv_table.h"
#include "exchange/megahertz_text.h"
#include "exchange/plan_channel.h"
#include "exchange/plan_layout.h"
#include "exchange/plan_rows.h"
#include "exchange/text_encoding.h"
#include "model/frequency_text.h"

namespace exchange {

namespace {

bool in_band(long long steps, int band) {
  return model::megahertz_out_of_range(steps_megahertz(steps), band) == 0;
}

// The band every RX frequency lies in; frequencies in neither count for none (their rows
// are told they are out of range). Empty with a problem when both bands have frequencies.
std::optional<int> guessed_band(const PlanRows& rows, const std::vector<RowFrequency>& frequencies,
                                std::vector<PlanProblem>& problems) {
  int uhf_line = 0, vhf_line = 0;
  for (int row = 0; row < rows.size(); ++row) {
    const RowFrequency& f = frequencies[static_cast<std::size_t>(row)];
    if (!f || !f.value()) continue;
    const long long steps = *f.value();
    if (uhf_line == 0 && in_band(steps, model::band_uhf)) uhf_line = rows.line(row);
    if (vhf_line == 0 && in_band(steps, model::band_vhf)) vhf_line = rows.line(row);
  }
  if (uhf_line != 0 && vhf_line != 0) {
    problems.push_back({0, "",
                        "holds frequencies of both bands (UHF on line " + std::to_string(uhf_line) +
                            ", VHF on line " + std::to_string(vhf_line) +
                            "): a radio has one; name it with --band",
                        "", false});
    return std::nullopt;
  }
  return vhf_line != 0 ? model::band_vhf : model::band_uhf;
}

bool rows_name_groups(const PlanRows& rows) {
  if (!rows.has("Group")) return false;
  for (int row = 0; row < rows.size(); ++row)
    if (!trimmed(rows.cell(row, "Group")).empty()) return true;
  return false;
}

// At most one channel of a group holds PRIORITY 1 and one PRIORITY 2; later rows that ask
// for a taken one are told and keep OFF.
void keep_one_priority_each(std::vector<PlacedChannel>& channels,
                            std::vector<PlanProblem>& problems) {
  std::array<std::array<int, 4>, model::max_groups + 1> line_of{};
  for (PlacedChannel& c : channels) {
    const int priority = c.channel.record.priority;
    if (priority < 2) continue;
    int& taken = line_of[static_cast<std::size_t>(c.group)][static_cast<std::size_t>(priority)];
    if (taken == 0) {
      taken = c.channel.line;
      continue;
    }
    problems.push_back({c.channel.line, "Priority",
                        "PRIORITY " + std::to_string(priority - 1) + " of group " +
                            std::to_string(c.group) + " is on line " + std::to_string(taken) +
                            ": a group has one",
                        "", false});
    c.channel.record.priority = 1;
  }
}

model::ProgrammingData data_set(const model::ProgrammingData& base, const PlanLayout& layout,
                                int band) {
  model::ProgrammingData data = base;
  model::clear_channel_records(data);
  data.band = static_cast<std::int16_t>(band);
  data.group_count = static_cast<std::int16_t>(layout.group_count);
  for (int g = 1; g <= layout.group_count; ++g)
    data.channels_per_group[static_cast<std::size_t>(g)] =
        static_cast<std::int16_t>(layout.channels_per_group[static_cast<std::size_t>(g)]);
  for (const PlacedChannel& c : layout.channels) {
    const int record = model::record_index(data, c.group, c.number);
    data.record(record) = c.channel.record;
    if (c.channel.emergency) {
      data.emergency_group = static_cast<std::int16_t>(c.group);
      data.emergency_record = static_cast<std::int16_t>(record);
    }
  }
  return data;
}

// The rows of the text by column name, or why it is no channel plan.
platform::Result<PlanRows, PlanProblem> rows_of(std::string_view csv) {
  CsvTable table = read_csv(utf8_text(csv));
  if (!table.problem.empty()) return PlanProblem{table.problem_line, "", table.problem, "", false};
  return PlanRows::from(std::move(table));
}

// Values past the named columns mean a value with a comma lost its quotes, and the values
// before it may stand in the wrong columns.
std::optional<PlanProblem> misaligned(const PlanRows& rows, int row) {
  const int extra = rows.extra_values(row);
  if (extra == 0) return std::nullopt;
  return PlanProblem{rows.line(row), "",
                     "holds " + std::to_string(extra) + (extra == 1 ? " value" : " values") +
                         " past the columns the first line names: a value with a comma needs "
                         "double quotes",
                     "values past the named columns", true};
}

struct RowChannels {
  std::vector<PlacedChannel> channels;   // in row order, placed where their rows say
  std::vector<NamedPlace> empty_places;  // places that rows without a frequency name
};

// Every row made into a channel, or told why it is none.
RowChannels read_channels(const PlanRows& rows, const std::vector<RowFrequency>& frequencies,
                          const ChannelRules& rules, const std::optional<PlanLayout>& given,
                          std::vector<PlanProblem>& problems) {
  const bool named = rows_name_groups(rows);
  // A group of the program's own layout may be longer than the 99 channels the channel count
  // window allows, as long as the radio's 200 are not exceeded.
  const int highest_channel = given ? model::max_records : 99;
  RowChannels read;
  int emergency_line = 0;
  for (int row = 0; row < rows.size(); ++row) {
    if (std::optional<PlanProblem> p = misaligned(rows, row)) {
      problems.push_back(std::move(*p));
      continue;
    }
    const RowFrequency& frequency = frequencies[static_cast<std::size_t>(row)];
    if (!frequency) {
      problems.push_back(frequency.failure());
      continue;
    }
    const std::optional<long long> rx = frequency.value();
    NamedPlace place;
    if (named) {
      place = named_place(rows, row, rx.has_value(), highest_channel, problems);
      if (!place.valid) continue;
      if (!rx) read.empty_places.push_back(place);
    }
    if (!rx) continue;
    std::optional<PlanChannel> channel =
        read_plan_channel(rows, row, *rx, rules, emergency_line, problems);
    if (!channel) continue;
    if (channel->emergency) emergency_line = channel->line;
    read.channels.push_back({std::move(*channel), place.group, place.number});
  }
  return read;
}

}  // namespace

PlanImport import_channel_plan(std::string_view csv, const model::ProgrammingData& base,
                               std::optional<int> band) {
  PlanImport result;
  const platform::Result<PlanRows, PlanProblem> plan_rows = rows_of(csv);
  if (!plan_rows) {
    result.problems.push_back(plan_rows.failure());
    return result;
  }
  const PlanRows& rows = plan_rows.value();
  const platform::Result<std::optional<PlanLayout>, PlanProblem> given = given_layout(rows);
  if (!given) {
    result.problems.push_back(given.failure());
    return result;
  }
  // The RX frequency of every row, read once for the band and the channels.
  std::vector<RowFrequency> frequencies;
  frequencies.reserve(static_cast<std::size_t>(rows.size()));
  for (int row = 0; row < rows.size(); ++row) frequencies.push_back(row_frequency(rows, row));
  result.band_guessed = !band;
  if (!band) band = guessed_band(rows, frequencies, result.problems);
  if (!band) return result;
  result.band = *band;

  RowChannels read =
      read_channels(rows, frequencies, {*band, base.common}, given.value(), result.problems);
  std::optional<PlanLayout> layout =
      rows_name_groups(rows)
          ? named_layout(std::move(read.channels), read.empty_places, given.value(),
                         result.problems)
          : filled_layout(std::move(read.channels), given.value(), result.problems);
  if (!layout) return result;
  keep_one_priority_each(layout->channels, result.problems);
  std::stable_sort(result.problems.begin(), result.problems.end(),
                   [](const PlanProblem& a, const PlanProblem& b) { return a.line < b.line; });
  result.data = data_set(base, *layout, *band);
  result.channels = static_cast<int>(layout->channels.size());
  result.placed = std::move(layout->channels);
  return result;
}

}  // namespace exchange
