// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the user meets it: the start-up box in the mode found in "DISPLAY.CFG",
// switching the mode and storing it, and the Port items by the ports found, found again
// each time the Port menu opens.
#include "shell/startup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/files.h"
#include "platform/memory_serial_port.h"
#include "support/ordinary_user.h"
#include "support/scoped_environment.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"
#include "transfer/transfer_commands.h"
#include "ui/key_code.h"

namespace {

using platform::KeyName;

class StartUpTest : public ::testing::Test {
 protected:
  // Column of `text` on screen row r, or -1.
  int find(int r, std::string_view text) const {
    const auto p = t.term.row(r).find(text);
    return p == std::string::npos ? -1 : static_cast<int>(p) + 1;
  }
  // The row (8..16) where the start-up box shows its buttons.
  int button_row() const {
    for (int r = 8; r <= 16; ++r)
      if (find(r, "Color") > 0) return r;
    return 0;
  }
  std::string display_file() const { return platform::read_file_contents("DISPLAY.CFG").value(); }
  platform::Cell cell(int r, int c) const { return t.app.ui.screen().at(r, c); }

  testing_support::ScratchDirectory dir;
  testing_support::TestApp t;
};

TEST_F(StartUpTest, WithoutDisplayCfgMonochromeComesFirst) {
  shell::start_up(t.app);
  EXPECT_TRUE(t.term.ran_out());  // the box waits for the user
  EXPECT_EQ(t.term.picture(7, 9, 16, 71), R"(
+-------------------------------------------------------------+
|                         MDX4710U/V                          |
|                        Version  1.7                         |
|       Programming software for KV7700 / VR580 radios        |
|                                                             |
|                  Running this software on                   |
|                                                             |
|                                                             |
|         <Monochrome>                     <Color>            |
+-------------------------------------------------------------+
)");
  // Monochrome: white on black below the menu bar, the bar in its colours.
  EXPECT_EQ(t.term.cell(20, 5).attr, ui::attribute(15, 0));
  EXPECT_EQ(t.term.plain_row(1).substr(0, 5), " File");
  EXPECT_EQ(t.term.cell(1, 2).attr, ui::attribute(15, 7));  // access letter in monochrome
}

TEST_F(StartUpTest, ChoosingColorRepaintsAndStoresMinusOne) {
  t.term.key(KeyName::tab).key(KeyName::enter);
  shell::start_up(t.app);
  EXPECT_EQ(t.app.state.display, app::Display::colour);
  EXPECT_EQ(display_file(), "\x2D\x31\x20\x0D\x0A");
  EXPECT_EQ(cell(20, 5).attr, ui::attribute(15, 1));  // white on blue
  EXPECT_EQ(cell(1, 2).attr, ui::attribute(4, 7));    // access letter in colour mode
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left behind
}

TEST_F(StartUpTest, NextStartOffersColorFirstAndWritesNothing) {
  std::ofstream("display.cfg", std::ios::binary) << "-1 \r\n";
  const auto before = std::filesystem::last_write_time("display.cfg");
  shell::start_up(t.app);
  EXPECT_TRUE(t.term.ran_out());
  const int r = button_row();
  ASSERT_NE(r, 0);
  EXPECT_LT(find(r, "Color"), find(r, "Monochrome"));
  EXPECT_EQ(t.term.cell(20, 5).attr, ui::attribute(15, 1));

  testing_support::TestApp again;
  again.term.key(KeyName::enter);  // keep Color
  shell::start_up(again.app);
  EXPECT_EQ(again.app.state.display, app::Display::colour);
  EXPECT_EQ(std::filesystem::last_write_time("display.cfg"), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(StartUpTest, NoColorStartsMonochromeWhateverDisplayCfgSays) {
  std::ofstream("DISPLAY.CFG", std::ios::binary) << "-1 \r\n";
  t.app.options.no_colour = true;
  t.term.key(KeyName::escape);
  shell::start_up(t.app);
  EXPECT_EQ(t.app.state.display, app::Display::monochrome);
  EXPECT_EQ(cell(20, 5).attr, ui::attribute(15, 0));
  EXPECT_EQ(display_file(), "-1 \r\n");  // the choice for starts without NO_COLOR stays
}

TEST_F(StartUpTest, ExistingZeroStartsMonochromeAndEscWritesNothing) {
  std::ofstream("DISPLAY.CFG", std::ios::binary) << " 0 \r\n";
  t.term.key(KeyName::escape);
  shell::start_up(t.app);
  EXPECT_EQ(t.app.state.display, app::Display::monochrome);
  EXPECT_EQ(display_file(), " 0 \r\n");
  EXPECT_EQ(cell(20, 5).attr, ui::attribute(15, 0));
}

TEST_F(StartUpTest, SwitchingBackToMonochromeStoresZero) {
  std::ofstream("DISPLAY.CFG", std::ios::binary) << "-1 \r\n";
  t.term.key(KeyName::tab).ch(' ');
  shell::start_up(t.app);
  EXPECT_EQ(t.app.state.display, app::Display::monochrome);
  EXPECT_EQ(display_file(), "\x20\x30\x20\x0D\x0A");
}

TEST_F(StartUpTest, AFailedWriteShowsWhyAndTheNewModeStays) {
  // A directory in the file's place: it cannot be read (monochrome) nor replaced.
  std::filesystem::create_directory("DISPLAY.CFG");
  t.term.key(KeyName::tab).key(KeyName::enter);
  shell::start_up(t.app);
  EXPECT_TRUE(t.term.ran_out());  // the message waits
  EXPECT_EQ(t.app.state.display, app::Display::colour);
  bool shown = false;
  for (int r = 5; r <= 11; ++r) shown = shown || find(r, "Cannot save DISPLAY.CFG") > 0;
  EXPECT_TRUE(shown);
  EXPECT_TRUE(std::filesystem::is_directory("DISPLAY.CFG"));
}

TEST_F(StartUpTest, WithOnlyCom2FoundCom2IsMarkedAndCom1Disabled) {
  t.app.state.ports_found = {.com1 = false, .com2 = true};
  t.term.key(KeyName::escape);
  shell::start_up(t.app);
  EXPECT_EQ(t.app.state.selected_port, 2);
  // Open the Port menu and look at it; the script ends while it is open.
  t.term.alt('p');
  t.app.ui.menu_key();
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.term.picture(2, 49, 5, 60), R"(
+----------+
|  COM1    |
|> COM2    |
+----------+
)");
  EXPECT_EQ(static_cast<unsigned char>(t.term.row(4)[49]), 175);  // the menu mark
  EXPECT_EQ(t.term.cell(3, 52).attr & 0x0F, 8);                   // COM1 greyed
}

TEST_F(StartUpTest, WithNoPortFoundCom1IsDisabledAndNeverChosen) {
  t.term.key(KeyName::escape);
  shell::start_up(t.app);
  EXPECT_EQ(t.app.state.selected_port, 0);
  t.term.alt('p').ch('1').key(KeyName::escape);
  t.app.ui.menu_key();
  EXPECT_FALSE(t.app.ui.menu_chosen());
}

// The Port menu as it shows when opened now: each item "marked", "enabled" or "disabled".
std::string port_menu_now(testing_support::TestApp& t) {
  t.term.alt('p');
  t.app.ui.menu_key();
  EXPECT_TRUE(t.term.ran_out());  // the script ends while it is open
  std::string states;
  for (const int row : {3, 4}) {
    const bool marked = static_cast<unsigned char>(t.term.row(row)[49]) == 175;
    const bool greyed = (t.term.cell(row, 52).attr & 0x0F) == 8;
    const char* state = marked ? "marked" : "enabled";
    if (!marked && greyed) state = "disabled";
    states += std::string(row == 3 ? "COM1 " : ", COM2 ") + state;
  }
  return states;
}

TEST_F(StartUpTest, ThePortMenuFollowsAdaptersThatComeAndGo) {
  platform::MemorySerialPort port{t.clock};
  t.app.serial_port = &port;
  t.term.key(KeyName::escape);
  shell::start_up(t.app);
  struct Step {
    std::set<std::string> devices;
    const char* menu;
    int selected;
  };
  const Step steps[] = {
      {{}, "COM1 disabled, COM2 marked", 0},  // none found: as the DOS tool showed it
      {{"/dev/ttyUSB0"}, "COM1 marked, COM2 disabled", 1},
      {{"/dev/ttyUSB0", "/dev/ttyACM1"}, "COM1 marked, COM2 enabled", 1},
      {{"/dev/ttyACM1"}, "COM1 disabled, COM2 marked", 2},
      {{"/dev/ttyUSB0", "/dev/ttyACM1"}, "COM1 enabled, COM2 marked", 2},  // COM2 stays
  };
  for (const Step& step : steps) {
    port.devices = step.devices;
    EXPECT_EQ(port_menu_now(t), step.menu) << step.menu;
    EXPECT_EQ(t.app.state.selected_port, step.selected) << step.menu;
  }
  // A port the user chose stays chosen, and marked, while its adapter is out.
  transfer::choose_com1(t.app);
  port.devices = {"/dev/ttyACM1"};
  EXPECT_EQ(port_menu_now(t), "COM1 marked, COM2 enabled");
  EXPECT_EQ(t.app.state.selected_port, 1);
}

// A data file written at 14:32 on 14 March 2026 by the machine's clock.
void put_at_1432(const std::string& name, int minutes_later = 0) {
  std::ofstream(name, std::ios::binary) << "MDX4710\r\n";
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 14;
  local.tm_hour = 14;
  local.tm_min = 32 + minutes_later;
  local.tm_isdst = -1;
  const timespec at{std::mktime(&local), 0};
  const timespec times[2] = {at, at};
  ::utimensat(AT_FDCWD, name.c_str(), times, 0);
}

TEST_F(StartUpTest, AfterTheBoxTheRescueFileIsToldOf) {
  put_at_1432("TEST.DAT");
  put_at_1432("RESCUE1.DAT", 1);
  t.term.key(KeyName::escape);
  shell::start_up(t.app);
  EXPECT_TRUE(t.term.ran_out());  // the message waits
  // The text's first line broken at a word to fit the screen.
  EXPECT_EQ(t.term.picture(5, 5, 12, 77), R"(
+-----------------------------------------------------------------------+
|   Unsaved work was kept in RESCUE1.DAT when the program was stopped   |
|                          (2026-03-14 14:33).                          |
|                       Load it with File > Load.                       |
|                                                                       |
|                                                                       |
|                                 <OK>                                  |
+-----------------------------------------------------------------------+
)");
}

TEST_F(StartUpTest, ARescueOlderThanASavedFileIsNotToldOf) {
  put_at_1432("RESCUE.DAT");
  put_at_1432("TEST.DAT", 1);
  t.term.key(KeyName::escape);
  shell::start_up(t.app);  // nothing waits after the box
  EXPECT_FALSE(t.term.shows("Unsaved work"));
}

// From a folder that takes no file the rescue went to $HOME with a note of that folder: a
// start there names it and says where to start the program to load it, whether the folder
// takes files by then or not.
TEST_F(StartUpTest, TheRescueInHomeIsToldOfInTheFolderItCameFrom) {
  std::filesystem::create_directory("work");
  std::filesystem::create_directory("home");
  put_at_1432("home/RESCUE.DAT");
  std::ofstream("home/RESCUE.DAT.from") << (dir.path() / "work").string() << "\n";
  ::chmod(dir.path().c_str(), 0755);
  ::chmod("work", 0555);
  const std::string home = (dir.path() / "home").string();
  const testing_support::ScopedEnvironment home_here("HOME", home);
  const auto tells_of_it = [&] {
    if (::chdir("work") != 0) return false;
    testing_support::TestApp run;
    run.term.key(KeyName::escape);
    shell::start_up(run.app);
    const bool ran_out = run.term.ran_out();  // the message waits
    // Long lines broken at words.
    const bool told = run.term.shows("Unsaved work was kept in " + home + "/RESCUE.DAT") &&
                      run.term.shows("program was stopped (2026-03-14 14:32).") &&
                      run.term.shows("Start the program in " + home + " to load it with File >");
    return ::chdir("..") == 0 && ran_out && told;
  };
  EXPECT_TRUE(testing_support::as_ordinary_user(tells_of_it));
  ::chmod("work", 0755);
  EXPECT_TRUE(tells_of_it());
}

}  // namespace
