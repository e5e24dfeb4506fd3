// SPDX-License-Identifier: GPL-3.0-or-later
// The group layout of an imported channel plan.
#include "exchange/plan_layout.h"

#include <algorithm>
#include <string>

#include "common/shared_messages.h"
#include "exchange/cell_text.h"

namespace exchange {

namespace {

constexpr int new_group_channels = 12;  // a group starts with 12 channels
constexpr int most_channels = 99;

// A whole number from lowest to highest written in digits; 0 when the text is none.
int number_in(std::string_view text, int lowest, int highest) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != text.npos)
    return 0;
  const int n = std::stoi(std::string(text));
  return n >= lowest && n <= highest ? n : 0;
}

void drop_marked(std::vector<PlacedChannel>& channels) {
  std::erase_if(channels, [](const PlacedChannel& c) { return c.number == 0; });
}

}  // namespace

NamedPlace named_place(const PlanRows& rows, int row, bool has_frequency,
                       std::vector<PlanProblem>& problems) {
  NamedPlace place;
  const int line = rows.line(row);
  const std::string_view group = trimmed(rows.cell(row, "Group"));
  const std::string_view channel = trimmed(rows.cell(row, "Channel"));
  if (group.empty()) {
    if (has_frequency)
      problems.push_back({line, "Group", "no group given, while other rows name theirs|", true});
    return place;
  }
  place.group = number_in(group, 1, model::max_groups);
  if (place.group == 0) {
    problems.push_back(
        {line, "Group", "\"" + std::string(group) + "\" is not a group (1 to 9)|", true});
    return place;
  }
  if (!channel.empty()) {
    place.number = number_in(channel, 1, most_channels);
    if (place.number == 0) {
      problems.push_back({line, "Channel",
                          "\"" + std::string(channel) + "\" is not a channel number (1 to 99)|",
                          true});
      return place;
    }
  }
  place.valid = true;
  return place;
}

std::optional<PlanLayout> named_layout(std::vector<PlacedChannel> channels,
                                       const std::vector<NamedPlace>& empty_places,
                                       std::vector<PlanProblem>& problems) {
  PlanLayout layout;
  std::array<std::array<int, most_channels + 1>, model::max_groups + 1> line_of{};
  std::array<int, model::max_groups + 1> highest{};
  for (const NamedPlace& p : empty_places) {
    layout.group_count = std::max(layout.group_count, p.group);
    highest[static_cast<std::size_t>(p.group)] =
        std::max(highest[static_cast<std::size_t>(p.group)], p.number);
  }
  // Channels whose rows name their number first; the others then take the lowest free one.
  std::vector<PlacedChannel*> unnumbered;
  for (PlacedChannel& c : channels) {
    layout.group_count = std::max(layout.group_count, c.group);
    if (c.number == 0) {
      unnumbered.push_back(&c);
      continue;
    }
    int& taken = line_of[static_cast<std::size_t>(c.group)][static_cast<std::size_t>(c.number)];
    if (taken != 0) {
      problems.push_back({c.channel.line, "Channel",
                          "group " + std::to_string(c.group) + " channel " +
                              std::to_string(c.number) + " is also on line " +
                              std::to_string(taken) + "|",
                          true});
      c.number = 0;
      continue;
    }
    taken = c.channel.line;
  }
  for (PlacedChannel* c : unnumbered) {
    auto& lines = line_of[static_cast<std::size_t>(c->group)];
    const auto free = std::find(lines.begin() + 1, lines.end(), 0);
    if (free == lines.end()) {
      problems.push_back(
          {c->channel.line, "Group",
           "group " + std::to_string(c->group) + " has no free channel: a group holds 99 at most|",
           true});
      continue;
    }
    *free = c->channel.line;
    c->number = static_cast<int>(free - lines.begin());
  }
  drop_marked(channels);
  for (const PlacedChannel& c : channels)
    highest[static_cast<std::size_t>(c.group)] =
        std::max(highest[static_cast<std::size_t>(c.group)], c.number);

  // A group is as long as its highest channel named; a group no row names gets the 12
  // channels groups start with.
  int total = 0;
  for (int g = 1; g <= layout.group_count; ++g) {
    const auto i = static_cast<std::size_t>(g);
    layout.channels_per_group[i] = highest[i] > 0 ? highest[i] : new_group_channels;
    total += layout.channels_per_group[i];
  }
  if (total > model::max_records) {
    problems.push_back({0, "",
                        "its groups hold " + std::to_string(total) +
                            " channels: " + std::string(common::shared_message(4)->text),
                        false});
    return std::nullopt;
  }
  layout.channels = std::move(channels);
  return layout;
}

PlanLayout filled_layout(std::vector<PlacedChannel> channels, std::vector<PlanProblem>& problems) {
  for (std::size_t i = model::max_records; i < channels.size(); ++i)
    problems.push_back(
        {channels[i].channel.line, "",
         "the radio holds 200 channels: this row would be channel " + std::to_string(i + 1) + "|",
         true});
  if (channels.size() > model::max_records) channels.resize(model::max_records);

  PlanLayout layout;
  const int n = static_cast<int>(channels.size());
  layout.group_count = std::max(1, (n + most_channels - 1) / most_channels);
  for (int g = 1; g <= layout.group_count; ++g)
    layout.channels_per_group[static_cast<std::size_t>(g)] =
        std::min(most_channels, n - most_channels * (g - 1));
  // A plan without channels leaves one group as a new data set has it.
  if (n == 0) layout.channels_per_group[1] = new_group_channels;

  int group = 1, number = 0;
  for (PlacedChannel& c : channels) {
    if (++number > layout.channels_per_group[static_cast<std::size_t>(group)]) {
      ++group;
      number = 1;
    }
    c.group = group;
    c.number = number;
  }
  layout.channels = std::move(channels);
  return layout;
}

}  // namespace exchange
