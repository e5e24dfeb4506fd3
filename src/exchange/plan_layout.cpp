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
constexpr int most_channels = 99;       // the most the channel count window lets a group have

// A whole number from lowest to highest written in digits; 0 when the text is none.
int number_in(std::string_view text, int lowest, int highest) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != text.npos)
    return 0;
  const int n = std::stoi(std::string(text));
  return n >= lowest && n <= highest ? n : 0;
}

int count_of(const PlanLayout& layout, int group) {
  return layout.channels_per_group[static_cast<std::size_t>(group)];
}

int total_of(const PlanLayout& layout) {
  int total = 0;
  for (int g = 1; g <= layout.group_count; ++g) total += count_of(layout, g);
  return total;
}

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The counts of "12/30/5"; nullopt when the text is not 1 to 9 counts of 0 to 200 channels
// that add up to 200 at most.
std::optional<PlanLayout> layout_of_text(std::string_view text) {
  PlanLayout layout;
  layout.group_count = 0;
  for (;;) {
    const std::size_t slash = text.find('/');
    const std::string_view count = trimmed(text.substr(0, slash));
    if (++layout.group_count > model::max_groups) return std::nullopt;
    const bool zero = count == "0";
    const int n = zero ? 0 : number_in(count, 1, model::max_records);
    if (n == 0 && !zero) return std::nullopt;
    layout.channels_per_group[static_cast<std::size_t>(layout.group_count)] = n;
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  if (total_of(layout) > model::max_records) return std::nullopt;
  return layout;
}

std::string counts_text(int group_count, const auto& counts) {
  std::string text;
  for (int g = 1; g <= group_count; ++g)
    text += (g == 1 ? "" : "/") + std::to_string(counts[static_cast<std::size_t>(g)]);
  return text;
}

std::string layout_text_of(const PlanLayout& layout) {
  return counts_text(layout.group_count, layout.channels_per_group);
}

void drop_marked(std::vector<PlacedChannel>& channels) {
  std::erase_if(channels, [](const PlacedChannel& c) { return c.number == 0; });
}

// The counts of a layout named by no Layout column: each group as long as the highest
// channel placed in it, a group without any the 12 channels groups start with.
void size_groups(PlanLayout& layout, const std::vector<NamedPlace>& empty_places) {
  std::array<int, model::max_groups + 1> highest{};
  const auto reach = [&](int group, int number) {
    layout.group_count = std::max(layout.group_count, group);
    int& h = highest[static_cast<std::size_t>(group)];
    h = std::max(h, number);
  };
  for (const NamedPlace& p : empty_places) reach(p.group, p.number);
  for (const PlacedChannel& c : layout.channels) reach(c.group, c.number);
  for (int g = 1; g <= layout.group_count; ++g) {
    const auto i = static_cast<std::size_t>(g);
    layout.channels_per_group[i] = highest[i] > 0 ? highest[i] : new_group_channels;
  }
}

// The channels of the groups as rows take them: a given layout's, or up to 99 a group (the
// most its count can be) when no layout is given.
class ChannelPlaces {
 public:
  explicit ChannelPlaces(const std::optional<PlanLayout>& given) : given_(given) {}

  // The channel its row names; a place outside the layout or taken by an earlier row is told,
  // and the channel is left unplaced (number 0).
  void take_named(PlacedChannel& c, std::vector<PlanProblem>& problems) {
    const std::string place =
        "group " + std::to_string(c.group) + " channel " + std::to_string(c.number);
    if (c.number > room(c.group)) {
      problems.push_back({c.channel.line, "Channel",
                          place + " is outside the layout " + layout_text_of(*given_), "", true});
      c.number = 0;
      return;
    }
    int& taken = line_of(c.group, c.number);
    if (taken != 0) {
      problems.push_back({c.channel.line, "Channel",
                          place + " is also on line " + std::to_string(taken), "", true});
      c.number = 0;
      return;
    }
    taken = c.channel.line;
  }

  // The lowest channel of its group no row has taken; told when the group is full.
  void take_lowest_free(PlacedChannel& c, std::vector<PlanProblem>& problems) {
    for (int number = 1; number <= room(c.group); ++number) {
      if (line_of(c.group, number) != 0) continue;
      line_of(c.group, number) = c.channel.line;
      c.number = number;
      return;
    }
    problems.push_back({c.channel.line, "Group",
                        "group " + std::to_string(c.group) + " has no free channel: it holds " +
                            std::to_string(room(c.group)),
                        "", true});
  }

 private:
  int room(int group) const {
    if (!given_) return most_channels;
    return group <= given_->group_count ? count_of(*given_, group) : 0;
  }
  int& line_of(int group, int number) {
    return lines_[static_cast<std::size_t>(group)][static_cast<std::size_t>(number)];
  }

  const std::optional<PlanLayout>& given_;
  // The line of the row that took each channel; 0 while free.
  std::array<std::array<int, model::max_records + 1>, model::max_groups + 1> lines_{};
};

}  // namespace

std::string layout_text(const model::ProgrammingData& data) {
  return counts_text(data.group_count, data.channels_per_group);
}

platform::Result<std::optional<PlanLayout>, PlanProblem> given_layout(const PlanRows& rows) {
  std::string_view first;
  int first_line = 0;
  for (int row = 0; row < rows.size(); ++row) {
    const std::string_view text = trimmed(rows.cell(row, "Layout"));
    if (text.empty()) continue;
    if (first_line == 0) {
      first = text;
      first_line = rows.line(row);
    } else if (text != first) {
      return PlanProblem{rows.line(row), "Layout",
                         quoted(text) + " differs from the layout on line " +
                             std::to_string(first_line) + " (" + quoted(first) +
                             "): a plan has one",
                         "", false};
    }
  }
  if (first_line == 0) return std::optional<PlanLayout>{};
  std::optional<PlanLayout> layout = layout_of_text(first);
  if (!layout)
    return PlanProblem{first_line, "Layout",
                       quoted(first) +
                           " is not a layout: the channel counts of 1 to 9 groups separated by "
                           "\"/\", 200 channels in all at most (such as 12/30/5)",
                       "", false};
  return layout;
}

NamedPlace named_place(const PlanRows& rows, int row, bool has_frequency, int highest_channel,
                       std::vector<PlanProblem>& problems) {
  NamedPlace place;
  const int line = rows.line(row);
  const std::string_view group = trimmed(rows.cell(row, "Group"));
  const std::string_view channel = trimmed(rows.cell(row, "Channel"));
  if (group.empty()) {
    if (has_frequency)
      problems.push_back({line, "Group", "no group given, while other rows name theirs", "", true});
    return place;
  }
  place.group = number_in(group, 1, model::max_groups);
  if (place.group == 0) {
    problems.push_back({line, "Group", quoted(group) + " is not a group (1 to 9)", "", true});
    return place;
  }
  if (!channel.empty()) {
    place.number = number_in(channel, 1, highest_channel);
    if (place.number == 0) {
      problems.push_back({line, "Channel",
                          quoted(channel) + " is not a channel number (1 to " +
                              std::to_string(highest_channel) + ")",
                          "", true});
      return place;
    }
  }
  place.valid = true;
  return place;
}

std::optional<PlanLayout> named_layout(std::vector<PlacedChannel> channels,
                                       const std::vector<NamedPlace>& empty_places,
                                       const std::optional<PlanLayout>& given,
                                       std::vector<PlanProblem>& problems) {
  ChannelPlaces places(given);
  // Channels whose rows name their number first; the others then take the lowest free one.
  std::vector<PlacedChannel*> unnumbered;
  for (PlacedChannel& c : channels) {
    if (c.number == 0)
      unnumbered.push_back(&c);
    else
      places.take_named(c, problems);
  }
  for (PlacedChannel* c : unnumbered) places.take_lowest_free(*c, problems);
  drop_marked(channels);
  PlanLayout layout = given.value_or(PlanLayout{});
  layout.channels = std::move(channels);
  if (given) return layout;

  size_groups(layout, empty_places);
  const int total = total_of(layout);
  if (total > model::max_records) {
    problems.push_back(
        {0, "",
         "its groups hold " + std::to_string(total) + " channels: " +
             one_sentence(common::shared_message(common::Message::total_channels).text),
         "", false});
    return std::nullopt;
  }
  return layout;
}

PlanLayout filled_layout(std::vector<PlacedChannel> channels,
                         const std::optional<PlanLayout>& given,
                         std::vector<PlanProblem>& problems) {
  PlanLayout layout;
  if (given) {
    layout = *given;
  } else {
    // Groups of 99 for as many rows as the radio holds; a plan without channels leaves one
    // group as a new data set has it.
    const int n = std::min(static_cast<int>(channels.size()), model::max_records);
    layout.group_count = std::max(1, (n + most_channels - 1) / most_channels);
    for (int g = 1; g <= layout.group_count; ++g)
      layout.channels_per_group[static_cast<std::size_t>(g)] =
          std::min(most_channels, n - most_channels * (g - 1));
    if (n == 0) layout.channels_per_group[1] = new_group_channels;
  }
  const auto places = static_cast<std::size_t>(total_of(layout));
  for (std::size_t i = places; i < channels.size(); ++i)
    problems.push_back({channels[i].channel.line, "",
                        (given ? "the layout " + layout_text_of(*given) + " holds "
                               : std::string("the radio holds ")) +
                            std::to_string(places) + " channels: this row would be channel " +
                            std::to_string(i + 1),
                        "", true});
  if (channels.size() > places) channels.resize(places);

  int group = 1, number = 0;
  for (PlacedChannel& c : channels) {
    while (++number > count_of(layout, group)) {
      ++group;
      number = 0;
    }
    c.group = group;
    c.number = number;
  }
  layout.channels = std::move(channels);
  return layout;
}

}  // namespace exchange
