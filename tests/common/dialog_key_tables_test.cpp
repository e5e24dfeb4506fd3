// SPDX-License-Identifier: GPL-3.0-or-later
// The key table of each small modal window, one table per window: after a change, what Tab,
// Shift+Tab, Up, Down, Esc, Enter and a click on a field or a button lead to - the change
// stored and the window closed, the window closed with nothing changed, or the window still
// open (on its help page when the keys reach Help). Shift+Tab from the first field goes
// nowhere in all of them: Enter after it is still OK.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "channel/group_windows.h"
#include "common/battery_save_window.h"
#include "common/dtmf_window.h"
#include "common/go_to_channel.h"
#include "common/screen_fixture.h"
#include "common/time_out_timer_window.h"

namespace common_test {
namespace {

using platform::KeyName;

enum class Outcome { stored, unchanged, open, help };

std::ostream& operator<<(std::ostream& out, Outcome o) {
  static const char* const names[] = {"stored", "unchanged", "open", "help"};
  return out << names[static_cast<int>(o)];
}

struct Row {
  const char* keys;  // see queue()
  Outcome outcome;
};

// Where a text first shows on the screen (row, column), or {0, 0}.
std::pair<int, int> position_of(const testing_support::ScriptedTerminal& term,
                                const std::string& text) {
  for (int r = 1; r <= 25; ++r) {
    const std::size_t at = term.plain_row(r).find(text);
    if (at != std::string::npos) return {r, static_cast<int>(at) + 1};
  }
  return {0, 0};
}

// Queues the keys of a row: Tab, BTab (Shift+Tab), Up, Down, Esc, Enter, Space, "+", a text
// to type as "=TEXT", and a click on the first place the opened window shows TEXT as
// "@TEXT" (the window as it opens is in `opened`).
void queue(testing_support::ScriptedTerminal& term, const std::string& keys,
           const testing_support::ScriptedTerminal& opened) {
  std::istringstream words(keys);
  for (std::string k; words >> k;) {
    if (k == "Tab")
      term.key(KeyName::tab);
    else if (k == "BTab")
      term.key(KeyName::back_tab);
    else if (k == "Up")
      term.key(KeyName::up);
    else if (k == "Down")
      term.key(KeyName::down);
    else if (k == "Esc")
      term.key(KeyName::escape);
    else if (k == "Enter")
      term.key(KeyName::enter);
    else if (k == "Space")
      term.ch(' ');
    else if (k == "+")
      term.ch('+');
    else if (k[0] == '=')
      term.type(k.substr(1));
    else if (k[0] == '@') {
      const auto [row, col] = position_of(opened, k.substr(1));
      ASSERT_NE(row, 0) << k;
      term.click(row, col + 1);
    } else
      FAIL() << "unknown key " << k;
  }
}

using Changed = std::function<bool(const app::App&, const model::ProgrammingData& before)>;

bool data_changed(const app::App& app, const model::ProgrammingData& before) {
  return app.data != before;
}

// Runs each row on a fresh app (prepared by `prepare`) and compares the outcome; `changed`
// tells whether the window stored something (by default: the data set differs).
void check_table(const std::function<void(app::App&)>& prepare,
                 const std::function<void(app::App&)>& command, const std::vector<Row>& rows,
                 const Changed& changed = data_changed) {
  CommonScreen first;
  prepare(first.app);
  command(first.app);
  EXPECT_TRUE(first.term.ran_out());
  for (const Row& row : rows) {
    CommonScreen s;
    prepare(s.app);
    const model::ProgrammingData before = s.app.data;
    queue(s.term, row.keys, first.term);
    command(s.app);
    Outcome outcome = changed(s.app, before) ? Outcome::stored : Outcome::unchanged;
    // Still open when the keys ran out: Esc then left it.
    if (s.term.ran_out()) {
      outcome = s.term.shows("HELP FILE") ? Outcome::help : Outcome::open;
      EXPECT_FALSE(changed(s.app, before)) << row.keys << ": changed while still open";
    }
    EXPECT_EQ(outcome, row.outcome) << row.keys;
  }
}

void nothing(app::App&) {}

// One "+" on the first stop, then the keys.
const std::vector<Row> stepped_window_rows = {
    {"+ Enter", Outcome::stored},
    {"+ Esc", Outcome::unchanged},
    {"+ Tab Enter", Outcome::stored},
    {"+ Tab Tab Enter", Outcome::unchanged},
    {"+ Tab Tab Tab Enter", Outcome::help},
    {"+ BTab Enter", Outcome::stored},
    {"+ BTab BTab Enter", Outcome::stored},
    {"+ BTab BTab BTab BTab Enter", Outcome::stored},
    {"+ Tab Tab Tab Tab Enter", Outcome::stored},
    {"+ Down Up Enter", Outcome::stored},
    {"+ Tab Down Enter", Outcome::stored},
    {"+ @<OK>", Outcome::stored},
    {"+ @<Cancel>", Outcome::unchanged},
    {"+ @<Help>", Outcome::help},
};

TEST(DialogKeyTables, BatterySave) {
  check_table(nothing, common::edit_battery_save, stepped_window_rows);
}

TEST(DialogKeyTables, TimeOutTimer) {
  check_table(nothing, common::edit_time_out_timer, stepped_window_rows);
}

// Space switches Auto PTT; Up from it reaches ANI Transmit Timing.
TEST(DialogKeyTables, Dtmf) {
  check_table(nothing, common::edit_dtmf,
              {
                  {"Space Enter", Outcome::stored},
                  {"Space Esc", Outcome::unchanged},
                  {"Space Tab Enter", Outcome::stored},
                  {"Space Tab Tab Enter", Outcome::unchanged},
                  {"Space Tab Tab Tab Enter", Outcome::help},
                  {"Space BTab Enter", Outcome::stored},
                  {"Space BTab BTab Enter", Outcome::stored},
                  {"Space Up Down Enter", Outcome::stored},
                  {"Space @<OK>", Outcome::stored},
                  {"Space @<Cancel>", Outcome::unchanged},
                  {"Space @First Enter", Outcome::stored},
              });
}

// Three groups asked for in the one-digit field.
TEST(DialogKeyTables, NumberOfGroups) {
  check_table(nothing, channel::edit_group_count,
              {
                  {"=3 Enter", Outcome::stored},
                  {"=3 Esc", Outcome::unchanged},
                  {"=3 Tab Enter", Outcome::stored},
                  {"=3 Tab Tab Enter", Outcome::unchanged},
                  {"=3 BTab Enter", Outcome::stored},
                  {"=3 BTab BTab Enter", Outcome::stored},
                  {"=3 Up Enter", Outcome::stored},
                  {"=3 Down Enter", Outcome::stored},
                  {"=3 @<OK>", Outcome::stored},
                  {"=3 @<Cancel>", Outcome::unchanged},
              });
}

// Two groups of twelve; 30 typed into the first group's count.
void two_groups(app::App& app) {
  app.data.group_count = 2;
  app.data.channels_per_group[1] = 12;
  app.data.channels_per_group[2] = 12;
}

TEST(DialogKeyTables, NumberOfChannels) {
  check_table(two_groups, channel::edit_channel_counts,
              {
                  {"=30 Enter", Outcome::stored},
                  {"=30 Esc", Outcome::unchanged},
                  {"=30 Tab Enter", Outcome::stored},
                  {"=30 BTab Enter", Outcome::stored},
                  {"=30 BTab BTab Enter", Outcome::stored},
                  {"=30 Down Enter", Outcome::stored},
                  {"=30 Down Up Enter", Outcome::stored},
                  {"=30 @<OK>", Outcome::stored},
                  {"=30 @<Cancel>", Outcome::unchanged},
              });
}

// Go to channel 5 of a twelve-channel group: "stored" is the current channel changed.
TEST(DialogKeyTables, GoToChannel) {
  const auto prepare = [](app::App& app) {
    two_groups(app);
    app.state.current_group = 1;
    app.state.current_channel = 1;
    app.state.current_record = 1;
  };
  const auto moved = [](const app::App& app, const model::ProgrammingData&) {
    return app.state.current_channel != 1;
  };
  check_table(
      prepare, [](app::App& app) { common::go_to_channel(app); },
      {
          {"=5 Enter", Outcome::stored},
          {"=5 Esc", Outcome::unchanged},
          {"=5 Tab Enter", Outcome::stored},
          {"=5 Tab Tab Enter", Outcome::unchanged},
          {"=5 BTab Enter", Outcome::stored},
          {"=5 @<OK>", Outcome::stored},
          {"=5 @<Cancel>", Outcome::unchanged},
      },
      moved);
}

}  // namespace
}  // namespace common_test
