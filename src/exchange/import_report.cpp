// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of an import's report.
#include "exchange/import_report.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "exchange/cell_text.h"
#include "exchange/channel_tag.h"
#include "exchange/megahertz_text.h"
#include "exchange/power_column.h"
#include "model/programming_data.h"

namespace exchange {

namespace {

// At most this many items are listed by `examples`; any beyond them show only as " ...".
constexpr std::size_t examples_shown = 3;

// "a, b, c ..." of the first three items.
std::string examples(const std::vector<std::string>& items) {
  // Example: {"a","b","c","d"} gives "a, b, c ...", {"a"} gives "a", and an empty list gives "".
  std::string text;
  for (std::size_t i = 0; i < items.size() && i < examples_shown; ++i)
    text += (i == 0 ? "" : ", ") + items[i];
  return items.size() > examples_shown ? text + " ..." : text;
}

std::string lines_text(const std::vector<const PlanProblem*>& problems) {
  std::vector<std::string> lines;
  for (const PlanProblem* p : problems) lines.push_back(std::to_string(p->line));
  return (lines.size() == 1 ? "line " : "lines ") + examples(lines);
}

// counted(2, "name", "names") gives "2 names"; callers that need a following word put its space in
// `one` and `many`.
std::string counted(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The editor's messages start with a capital ("You cannot select ..."); after a colon they
// go on the sentence.
std::string sentence_part(std::string text) {
  // The first letter is lowered only when a lower-case letter follows, so "You cannot ..." becomes
  // "you cannot ..." while an opening acronym such as "UHF ..." keeps its capitals.
  if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'a' && text[1] <= 'z')
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string watts_text(double watts) {
  char text[32];
  // Below 10 W one decimal is kept, so 0.5 gives "0.5W" and 2 gives "2.0W"; from 10 W up, 25 gives
  // "25W".
  std::snprintf(text, sizeof text, watts < 10.0 ? "%.1fW" : "%.0fW", watts);
  return text;
}

// Counts the placed channels whose low-power switch is 2; those without watts were written as a
// level and only set `labelled`, while those with watts widen the range; "" when none is low,
// which change_summary then skips.
std::string low_power_line(const PlanImport& plan, int radio_model) {
  std::size_t count = 0;
  bool labelled = false;
  double lowest = 0.0, highest = 0.0;
  bool any_watts = false;
  for (const PlacedChannel& c : plan.placed) {
    if (c.channel.record.tx_low_power != 2) continue;
    ++count;
    if (!c.channel.watts) {
      labelled = true;
      continue;
    }
    const double w = *c.channel.watts;
    // The first channel with watts seeds both ends of the range; `any_watts` tells it apart from
    // the zeros these start at.
    lowest = any_watts ? std::min(lowest, w) : w;
    highest = any_watts ? std::max(highest, w) : w;
    any_watts = true;
  }
  if (count == 0) return "";
  std::string how;
  if (any_watts) {
    // "0.5-2.0W": the unit once, after the range.
    std::string low = watts_text(lowest);
    // Swaps the trailing "W" of the low end for the range: 0.5 and 2 give "0.5W" then "0.5-2.0W".
    if (lowest != highest) low.replace(low.size() - 1, 1, "-" + watts_text(highest));
    how = "at " + low;
  }
  // Gives "at 0.5W or marked Low", or "marked Low" alone when no channel had watts; `how` is never
  // empty here because `count` > 0.
  if (labelled) how += std::string(how.empty() ? "" : " or ") + "marked Low";
  std::string line = counted(count, "channel ", "channels ") + how + " set to low power";
  // That model gets a note that the low-power setting has no effect on it.
  if (radio_model == model::model_kv7700)
    line += "; the KV7700 has one power level and does not use the setting";
  return line;
}

// Tags two or more channels of one group end with: "FR1 in group 1 (lines 2, 9)".
std::vector<std::string> repeated_tags(const PlanImport& plan) {
  // Keyed by group and trimmed tag, so equal tags in different groups are not repeats; lines keep
  // the order of `plan.placed`, and blank tags are skipped.
  std::map<std::pair<int, std::string>, std::vector<int>> lines_of;
  for (const PlacedChannel& c : plan.placed) {
    const std::string tag = c.channel.record.alphabet.trimmed();
    if (!tag.empty()) lines_of[{c.group, tag}].push_back(c.channel.line);
  }
  std::vector<std::pair<int, std::string>> repeats;  // first line, text
  for (const auto& [key, lines] : lines_of) {
    if (lines.size() < 2) continue;
    std::string text = key.second + " in group " + std::to_string(key.first) + " (lines ";
    for (std::size_t i = 0; i < lines.size(); ++i)
      text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    repeats.emplace_back(lines.front(), text + ")");
  }
  // Map order is by group then tag; sorting by first line lists the repeats in file order.
  std::sort(repeats.begin(), repeats.end());
  std::vector<std::string> texts;
  for (auto& r : repeats) texts.push_back(std::move(r.second));
  return texts;
}

}  // namespace

std::string problem_line(const PlanProblem& p, bool left_out) {
  std::string where;
  if (p.line > 0) where = "line " + std::to_string(p.line);
  if (!p.column.empty()) where += (where.empty() ? "" : ", ") + p.column;
  return (where.empty() ? "" : where + ": ") + p.message +
         (!left_out     ? ""
          : p.whole_row ? " (row left out)"
                        : " (left out)");
}

std::vector<std::string> problem_report(const std::vector<PlanProblem>& problems, bool left_out) {
  // The kinds in the order they are first met, each with its problems.
  std::vector<std::vector<const PlanProblem*>> kinds;
  for (const PlanProblem& p : problems) {
    // Kinds are found by a linear search in order of first appearance; the same kind text with a
    // different `whole_row` forms a separate kind.
    const auto same = std::find_if(kinds.begin(), kinds.end(), [&p](const auto& kind) {
      return kind.front()->kind_text() == p.kind_text() && kind.front()->whole_row == p.whole_row;
    });
    if (same == kinds.end())
      kinds.push_back({&p});
    else
      same->push_back(&p);
  }
  std::vector<std::string> report;
  for (const auto& kind : kinds) {
    const PlanProblem& first = *kind.front();
    if (kind.size() == 1) {
      report.push_back(problem_line(first, left_out));
      continue;
    }
    report.push_back(counted(kind.size(), "", first.whole_row ? "rows " : "values ") +
                     (left_out ? "left out: " : "cannot be held: ") +
                     sentence_part(first.kind_text()) + " (" + lines_text(kind) + ")");
    // The first case is added in full only for a problem that carries a non-empty kind.
    if (!first.kind.empty()) report.push_back("  the first: " + problem_line(first, false));
  }
  return report;
}

std::vector<std::string> change_summary(const PlanImport& plan, int radio_model) {
  std::vector<std::string> shortened, cleaned;
  for (const PlacedChannel& c : plan.placed) {
    const std::string& name = c.channel.name;
    const std::string kept = tag_characters(name);
    const std::string change = name + " -> " + tag_of_name(name);
    // A name with more tag characters than a tag holds counts as shortened; one that fits but
    // differs from its upper-cased self lost characters; any other name is not reported.
    if (kept.size() > tag_length)
      shortened.push_back(change);
    else if (kept != upper_case(name))
      cleaned.push_back(change);
  }
  std::vector<std::string> summary;
  if (!shortened.empty())
    summary.push_back(counted(shortened.size(), "name", "names") + " shortened to " +
                      std::to_string(tag_length) + " characters: " + examples(shortened));
  if (!cleaned.empty())
    summary.push_back(counted(cleaned.size(), "name", "names") +
                      " without the characters a tag cannot hold: " + examples(cleaned));
  const std::vector<std::string> repeats = repeated_tags(plan);
  if (!repeats.empty())
    summary.push_back(counted(repeats.size(), "tag", "tags") +
                      " used by more than one channel of a group: " + examples(repeats));
  if (const std::string low = low_power_line(plan, radio_model); !low.empty())
    summary.push_back(low);
  return summary;
}

std::vector<std::string> row_listing(const PlanImport& plan) {
  std::vector<std::string> listing;
  for (const PlacedChannel& c : plan.placed) {
    const model::ChannelRecord& r = c.channel.record;
    std::string line =
        "line " + std::to_string(c.channel.line) + ": group " + std::to_string(c.group) +
        " channel " + std::to_string(c.number) + ", RX " +
        megahertz_text(whole_hertz(r.rx_frequency)) + ", TX " +
        (r.tx_frequency > 0.0 ? megahertz_text(whole_hertz(r.tx_frequency)) : std::string("none")) +
        ", tag \"" + std::string(r.alphabet.trimmed()) + "\"";
    if (!c.channel.name.empty()) line += " (" + c.channel.name + ")";
    // Only switch value 2 is low power; every other value is listed as high.
    line += r.tx_low_power == 2 ? ", low power" : ", high power";
    if (!c.channel.power.empty()) line += " (" + c.channel.power + ")";
    listing.push_back(line);
  }
  return listing;
}

}  // namespace exchange
