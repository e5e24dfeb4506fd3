// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop as the user drives it: every menu by Alt and by click, the shortcut keys,
// the band marks, Esc for Alt, and the exit question.
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <functional>

#include "files/data_file_writer.h"
#include "platform/rescue_file.h"
#include "shell/menu_table.h"
#include "shell/startup.h"
#include "support/directory_files.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"
#include "ui/key_code.h"

namespace {

using platform::KeyName;

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.term.key(KeyName::escape);  // the start-up box: keep monochrome
    shell::start_up(t.app);
  }
  // The pending choice after one menu_key, {0, 0} when none.
  std::pair<int, int> choice_after_key() {
    if (t.app.ui.menu_key() != "menu") return {0, 0};
    const int menu = t.app.ui.take_chosen_menu();
    return {menu, t.app.ui.chosen_item()};
  }
  int find(int r, std::string_view text) const {
    const auto p = t.term.row(r).find(text);
    return p == std::string::npos ? -1 : static_cast<int>(p) + 1;
  }
  void exit_program() { t.term.ch(24).key(KeyName::enter); }

  testing_support::ScratchDirectory dir;
  testing_support::TestApp t;
};

TEST_F(MainLoopTest, EveryMenuOpensWithAltAndItsLetter) {
  struct Case {
    char letter;
    std::pair<int, int> first_choice;
  };
  // Enter chooses the first item that can be chosen (COM1 is disabled with no port).
  const Case cases[] = {{'f', {1, 1}}, {'r', {3, 1}}, {'g', {4, 1}},
                        {'d', {5, 1}}, {'t', {6, 1}}, {'p', {7, 2}}};
  for (const Case& c : cases) {
    t.term.alt(c.letter).key(KeyName::enter);
    EXPECT_EQ(choice_after_key(), c.first_choice) << c.letter;
  }
}

TEST_F(MainLoopTest, EveryMenuOpensWithAClickOnItsTitle) {
  const struct {
    int col;
    std::pair<int, int> first_choice;
  } cases[] = {{3, {1, 1}}, {15, {3, 1}}, {26, {4, 1}}, {34, {5, 1}}, {42, {6, 1}}, {52, {7, 2}}};
  for (const auto& c : cases) {
    t.term.click(1, c.col).key(KeyName::enter);
    EXPECT_EQ(choice_after_key(), c.first_choice) << c.col;
  }
}

TEST_F(MainLoopTest, ShortcutKeysReachTheirItems) {
  for (const shell::MenuTableEntry& e : shell::menu_table()) {
    if (e.shortcut.empty()) continue;
    if (e.shortcut.size() == 1)
      t.term.ch(e.shortcut[0]);
    else
      t.term.key(static_cast<KeyName>(static_cast<int>(KeyName::f1) + (e.shortcut[1] - 59)));
    EXPECT_EQ(choice_after_key(), std::make_pair(e.menu, e.item)) << e.text;
  }
}

TEST_F(MainLoopTest, MenuKeyGivesMenuForAnEnabledShortcutAndTheKeyForADisabledOne) {
  t.term.key(KeyName::f4);
  EXPECT_EQ(t.app.ui.menu_key(), "menu");
  EXPECT_EQ(t.app.ui.take_chosen_menu(), 1);
  t.app.ui.set_menu_item_state(1, 1, 0);
  t.term.key(KeyName::f4);
  EXPECT_EQ(t.app.ui.menu_key(), ui::keys::f4);
  EXPECT_FALSE(t.app.ui.menu_chosen());
}

TEST_F(MainLoopTest, F4OpensTheFileListForLoading) {
  t.term.key(KeyName::f4);
  shell::main_loop(t.app);
  EXPECT_TRUE(t.term.ran_out());  // the message waits for OK
  bool told = false;
  for (int r = 2; r <= 24; ++r) told = told || find(r, "No data file exist") > 0;
  EXPECT_TRUE(told);
}

TEST_F(MainLoopTest, AVr580FileLoadedShowsTheVr580Rows) {
  model::ProgrammingData vr;
  vr.radio_model = model::model_vr580;
  vr.band = model::band_vhf;
  vr.common.battery_save = 2;
  vr.record(1).rx_frequency = 150.0025;
  vr.record(1).tx_low_power = 2;
  testing_support::put_file("VR.DAT", files::data_file_bytes(vr));
  t.term.key(KeyName::f4).key(KeyName::enter);  // File > Load, the first file
  t.term.key(KeyName::f9);                      // Common Data
  shell::main_loop(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.app.data.radio_model, model::model_vr580);
  EXPECT_EQ(t.app.data.record(1), vr.record(1));
  EXPECT_TRUE(t.term.shows("COMMON DATA"));
  EXPECT_TRUE(t.term.shows("Battery Save Timer  [space] :"));

  testing_support::TestApp editor;
  editor.term.key(KeyName::escape);
  shell::start_up(editor.app);
  editor.term.key(KeyName::f4).key(KeyName::enter);  // File > Load
  editor.term.key(KeyName::f8).key(KeyName::enter);  // Channel Data, group 1
  shell::main_loop(editor.app);
  EXPECT_TRUE(editor.term.ran_out());
  EXPECT_TRUE(editor.term.shows("CHANNEL DATA"));
  EXPECT_TRUE(editor.term.shows("TX Low Power       [space]  :"));
}

TEST_F(MainLoopTest, ChoosingVhfMovesTheMark) {
  t.term.alt('r').ch('v');  // Freq.Band > VHF
  t.term.alt('r');          // open it again to look; the script ends here
  shell::main_loop(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.app.data.band, model::band_vhf);
  const int uhf = find(3, "UHF"), vhf = find(4, "VHF");
  ASSERT_GT(uhf, 0);
  ASSERT_GT(vhf, 0);
  EXPECT_EQ(static_cast<unsigned char>(t.term.row(4)[static_cast<std::size_t>(vhf - 3)]), 175);
  EXPECT_EQ(t.term.row(3)[static_cast<std::size_t>(uhf - 3)], ' ');

  // And back: Esc opens File (the menu left by the script is gone), Alt+R moves to
  // Freq.Band, U chooses UHF; then look again.
  t.term.key(KeyName::escape).alt('r').ch('u').alt('r');
  shell::main_loop(t.app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.app.data.band, model::band_uhf);
  EXPECT_EQ(static_cast<unsigned char>(t.term.row(3)[static_cast<std::size_t>(uhf - 3)]), 175);
  EXPECT_EQ(t.term.row(4)[static_cast<std::size_t>(vhf - 3)], ' ');
}

TEST_F(MainLoopTest, CtrlXAsksTheExitQuestion) {
  t.term.ch(24);
  shell::main_loop(t.app);
  EXPECT_TRUE(t.term.ran_out());  // the question waits
  bool asked = false;
  for (int r = 7; r <= 12; ++r)
    asked = asked || find(r, "   Do you really want to go back to DOS ?") > 0;
  EXPECT_TRUE(asked);
}

TEST_F(MainLoopTest, CtrlXThenCancelChangesNothing) {
  const model::ProgrammingData before = t.app.data;
  t.term.ch(24).key(KeyName::escape);  // Esc chooses Cancel
  bool quit_requested = true;
  t.term.on_run_out = [&] { quit_requested = t.app.state.quit_requested; };
  shell::main_loop(t.app);
  EXPECT_TRUE(t.term.ran_out());  // back at the menu bar
  EXPECT_EQ(t.app.data, before);
  EXPECT_FALSE(quit_requested);
  for (int r = 7; r <= 12; ++r) EXPECT_EQ(find(r, "Do you really"), -1);
  EXPECT_EQ(t.term.plain_row(1).substr(0, 5), " File");
}

// The exit question grows by a row for the line about unsaved changes.
TEST(ExitQuestion, NamesUnsavedChanges) {
  for (const bool changed : {false, true}) {
    testing_support::TestApp t;
    if (changed) t.app.data.record(5).rx_frequency = 451.0;
    shell::confirm_exit(t.app);
    EXPECT_TRUE(t.term.ran_out());
    const auto row_of = [&](std::string_view text) {
      for (int r = 1; r <= 25; ++r)
        if (t.term.plain_row(r).find(text) != std::string::npos) return r;
      return 0;
    };
    const int question = row_of("Do you really want to go back to DOS ?");
    ASSERT_NE(question, 0);
    EXPECT_EQ(row_of("The data has unsaved changes."), changed ? question + 1 : 0);
    if (changed) {
      EXPECT_EQ(t.term.plain_row(question).find("Do you"),
                t.term.plain_row(question + 1).find("The data"));
    }
    EXPECT_EQ(row_of("<OK>"), changed ? 12 : 11) << changed;
  }
}

TEST_F(MainLoopTest, CtrlXThenEnterEndsWithTheScreenWhiteOnBlack) {
  exit_program();
  shell::main_loop(t.app);
  EXPECT_TRUE(t.app.state.quit_requested);
  for (int r : {1, 10, 25}) {
    EXPECT_EQ(t.term.row(r), std::string(80, ' '));
    EXPECT_EQ(t.term.cell(r, 40).attr, ui::attribute(15, 0));
  }
}

TEST_F(MainLoopTest, LoneEscOpensTheFileMenuAndXExits) {
  t.term.key(KeyName::escape).ch('x').key(KeyName::tab).key(KeyName::enter);  // Cancel
  t.term.key(KeyName::escape).ch('x').key(KeyName::enter);                    // OK
  shell::main_loop(t.app);
  EXPECT_TRUE(t.app.state.quit_requested);
}

TEST_F(MainLoopTest, TitlesWithoutItemsDoNothing) {
  const model::ProgrammingData before = t.app.data;
  t.term.click(1, 9);   // the blank title
  t.term.click(1, 60);  // the Alt= Menu hint
  exit_program();
  shell::main_loop(t.app);
  EXPECT_EQ(t.app.data, before);
}

// Keys pressed inside Help stay there: a shortcut key Help ignores (F4, Ctrl-X) is dropped,
// not run once the page closes, wherever Help was opened. The folder holds no data file, so
// a Load that ran would say "No data file exist"; the windows closed, the program waits at
// the menu bar.
TEST_F(MainLoopTest, ShortcutKeysPressedInsideHelpAreDropped) {
  using Script = std::function<void(testing_support::ScriptedTerminal&)>;
  struct Case {
    const char* where;
    Script open_help;
    Script close_window;  // the window Help was opened from
  };
  const Script none = [](auto&) {};
  const Case cases[] = {
      {"F1", [](auto& term) { term.key(KeyName::f1); }, none},
      {"File > Help", [](auto& term) { term.alt('f').ch('h'); }, none},
      {"Save's Help button", [](auto& term) { term.key(KeyName::f2).click(12, 40); },
       [](auto& term) { term.click(12, 26); }},
      {"the channel editor's Help button",
       [](auto& term) { term.key(KeyName::f8).key(KeyName::enter).click(20, 33); },
       [](auto& term) { term.click(20, 19).key(KeyName::escape); }},
  };
  for (const Case& c : cases) {
    for (const char key : {'4', 'X'}) {
      testing_support::TestApp run;
      run.term.key(KeyName::escape);
      shell::start_up(run.app);
      c.open_help(run.term);
      if (key == '4')
        run.term.key(KeyName::f4);
      else
        run.term.ch(24);
      run.term.key(KeyName::escape);  // closes Help
      c.close_window(run.term);
      bool help_shown = false;
      run.term.on_show = [&] { help_shown = help_shown || run.term.shows("this help file."); };
      bool at_menu_bar = false;
      run.term.on_run_out = [&] {
        at_menu_bar = run.app.ui.current_window() == 0 && !run.term.shows("go back to DOS") &&
                      !run.term.shows("No data file exist");
      };
      shell::main_loop(run.app);
      EXPECT_TRUE(help_shown) << c.where << " " << key;
      EXPECT_TRUE(at_menu_bar) << c.where << " " << key;
    }
  }
}

// Ctrl-X on the size message of a terminal too small for the program leaves it at once, from
// the menu bar or a window: with nothing unsaved nothing is written; unsaved changes go to the
// rescue file first, which the end names.
TEST(RunProgram, LeavingATerminalTooSmallKeepsUnsavedChangesInTheRescueFile) {
  struct Case {
    const char* what;
    bool change;     // VHF chosen in the Freq.Band menu first
    bool in_window;  // left from the GROUP list
  };
  for (const Case& c : {Case{"unchanged", false, false}, Case{"unchanged in a window", false, true},
                        Case{"changed", true, false}, Case{"changed in a window", true, true}}) {
    testing_support::ScratchDirectory dir;
    platform::RescueFile rescue({dir.path().string()}, timespec{});
    testing_support::TestApp t;
    t.app.rescue_file = &rescue;
    t.term.key(KeyName::escape);  // the start-up box
    if (c.change) t.term.alt('r').ch('v');
    if (c.in_window) t.term.key(KeyName::f8);
    t.term.leave();
    const shell::RunEnd end = shell::run_program(t.app);
    EXPECT_FALSE(t.term.ran_out()) << c.what;
    EXPECT_EQ(end.status, 0) << c.what;
    if (!c.change) {
      EXPECT_EQ(end.message, "") << c.what;
      EXPECT_TRUE(testing_support::directory_names().empty()) << c.what;
      continue;
    }
    EXPECT_EQ(end.message, "the unsaved changes are kept in RESCUE.DAT: load it with File > Load")
        << c.what;
    EXPECT_EQ(testing_support::file_bytes("RESCUE.DAT"), files::data_file_bytes(t.app.data))
        << c.what;
    EXPECT_EQ(t.app.data.band, model::band_vhf) << c.what;
  }
}

}  // namespace
