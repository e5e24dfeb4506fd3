// SPDX-License-Identifier: GPL-3.0-or-later
// The screens a user meets, as the real program draws them in tmux at 80x25, compared byte for
// byte with the pictures kept in tests/e2e/screens/: the main screen, the six menus, the group
// list, the channel editor and one of its messages, Common Data and its three sub-windows, the
// group and channel count windows, the file list, the save window, the exit and clear
// questions, a port that is missing, the programming prompt and its wait window, the help
// pages of the main screen and of the channel editor, and the notes of undo and redo on the
// bottom row and, at 24 lines, on the menu bar.
//
// Each screen is kept twice per locale: LANG=C (ASCII frames) in screens/C/ and C.UTF-8
// (Unicode frames) in screens/UTF-8/, as text (`tmux capture-pane -p`, NAME.txt) and with its
// attributes and colours (`capture-pane -p -e`, NAME.ansi). The program runs in colour
// (DISPLAY.CFG asks for it) with TERM=screen, so the escape sequences do not depend on the
// terminal the tests are started from.
//
// The pictures hold no clock: the data files are made by the test, the bottom row names the
// file and never its date, and the programming wait window's progress row ("Pass 1 of 7 ...
// left"), which changes while the radio is sent to, is replaced by a fixed line before
// comparing (see masked()).
//
// To write the pictures again after a deliberate change of what the program shows, run
//   MDX_UPDATE_SCREENS=1 ./build-dev/mdx_tests --gtest_filter='ScreenCaptures.*'
// and look at `git diff tests/e2e/screens` before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/data_file_reader.h"
#include "files/data_file_writer.h"
#include "model/programming_data.h"
#include "support/directory_files.h"
#include "support/radio_sim_process.h"
#include "support/scratch_directory.h"
#include "support/tmux_session.h"

namespace {

using testing_support::file_bytes;
using testing_support::put_file;
using testing_support::TmuxSession;

bool updating() {
  const char* update = std::getenv("MDX_UPDATE_SCREENS");
  return update != nullptr && std::string(update) == "1";
}

// The progress row of the programming wait window counts bytes and seconds as they go: the
// row is replaced by a fixed line so that the rest of the window can be compared.
std::string masked(const std::string& capture) {
  std::string out;
  std::size_t start = 0;
  while (start < capture.size()) {
    std::size_t end = capture.find('\n', start);
    if (end == std::string::npos) end = capture.size();
    const std::string line = capture.substr(start, end - start);
    const bool progress = line.find("Pass ") != std::string::npos &&
                          line.find(" of ") != std::string::npos &&
                          line.find(" left") != std::string::npos;
    out += progress ? "<the progress row: Pass N of 7, percent and time left>" : line;
    if (end < capture.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

// One program in tmux, driven to screen after screen; each screen is compared with (or, with
// MDX_UPDATE_SCREENS=1, written to) screens/LOCALE/NAME.txt and NAME.ansi.
class ScreenTour {
 public:
  ScreenTour(TmuxSession& tmux, std::string locale_folder)
      : tmux_(tmux),
        folder_(std::filesystem::path(MDX_SOURCE_DIR) / "tests/e2e/screens" /
                std::move(locale_folder)) {}

  // Sends one key (as tmux send-keys names it) and waits until the pane shows `text`.
  void go(const std::string& key, const std::string& text) {
    tmux_.keys(key);
    ASSERT_TRUE(tmux_.wait_for(text)) << key << " should show " << text << "\n" << tmux_.pane();
  }
  // Sends one key and waits until the pane no longer shows `text`.
  void leave(const std::string& key, const std::string& text) {
    tmux_.keys(key);
    ASSERT_TRUE(tmux_.wait_for(text, false)) << key << " should take away " << text << "\n"
                                             << tmux_.pane();
  }

  // The screen as it stands once it shows `text` and has stopped changing, compared with its
  // pictures.
  void check(const std::string& name, const std::string& text) {
    ASSERT_TRUE(tmux_.wait_for(text)) << name << " should show " << text << "\n" << tmux_.pane();
    const std::string plain = settled([&] { return masked(tmux_.pane()); });
    const std::string colours = masked(tmux_.pane_with_colours());
    compare(name + ".txt", plain);
    compare(name + ".ansi", colours);
  }

 private:
  // Polls the pane until three looks in a row, a tenth of a second apart, agree.
  template <typename Capture>
  std::string settled(Capture capture) {
    std::string last = capture();
    int same = 0;
    for (int i = 0; i < 300 && same < 2; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::string now = capture();
      same = now == last ? same + 1 : 0;
      last = std::move(now);
    }
    return last;
  }

  void compare(const std::string& file, const std::string& capture) {
    const std::filesystem::path path = folder_ / file;
    if (updating()) {
      std::filesystem::create_directories(folder_);
      std::ofstream(path, std::ios::binary) << capture;
      return;
    }
    ASSERT_TRUE(std::filesystem::exists(path))
        << path << " is missing: run with MDX_UPDATE_SCREENS=1 to write it";
    EXPECT_EQ(capture, file_bytes(path.string())) << path;
  }

  TmuxSession& tmux_;
  std::filesystem::path folder_;
};

// A data file of `channels` UHF channels in two groups for the given radio model.
std::string model_data_file(int channels, std::int16_t radio_model) {
  model::ProgrammingData data =
      files::read_data_file(testing_support::data_file(channels), {}).data;
  data.radio_model = radio_model;
  return files::data_file_bytes(data);
}

struct Locale {
  const char* folder;
  const char* environment;
};
constexpr Locale locales[] = {{"C", "TERM=screen LANG=C LC_ALL=C"},
                              {"UTF-8", "TERM=screen LANG=C.UTF-8 LC_ALL=C.UTF-8"}};

// Colour is asked for by the folder's DISPLAY.CFG; Esc at the start-up box keeps it.
void ask_for_colour() {
  put_file("DISPLAY.CFG", "-1 \r\n");
}

// A KV7700 with a programmed channel, the serial ports missing.
TEST(ScreenCaptures, MenusWindowsAndQuestions) {
  if (!testing_support::has_tmux()) GTEST_SKIP() << "tmux is missing";
  for (const Locale& locale : locales) {
    SCOPED_TRACE(locale.folder);
    testing_support::ScratchDirectory dir;
    ask_for_colour();
    put_file("FIELD.DAT", testing_support::data_file(12));
    put_file("SPARE.DAT", testing_support::data_file(2));
    TmuxSession tmux(dir.path().string(),
                     {"", "--com1 /nonexistent/com1 --com2 /nonexistent/com2", locale.environment});
    ScreenTour tour(tmux, locale.folder);

    ASSERT_TRUE(tmux.wait_for("<Color>")) << tmux.pane();
    tour.leave("Escape", "MDX4710U/V");
    tour.check("01-main-screen", " New data\n");

    tour.go("F4", "SPARE.DAT");
    tour.check("02-file-list-load", "SPARE.DAT");
    tour.leave("Enter", "SPARE.DAT");
    ASSERT_TRUE(tmux.wait_for("\n FIELD.DAT\n")) << tmux.pane();

    struct {
      const char* key;
      const char* name;
      const char* item;
    } const menus[] = {
        {"M-f", "03-menu-file", "Exit      Ctrl-X"},
        {"M-r", "04-menu-freq-band", " VHF "},
        {"M-g", "05-menu-grp-ch", "Number Of Channels"},
        {"M-d", "06-menu-data", "Common Data    F9"},
        {"M-t", "07-menu-transfer", "Read         F7"},
        {"M-p", "08-menu-port", " COM2 "},
    };
    for (const auto& m : menus) {
      tour.go(m.key, m.item);
      tour.check(m.name, m.item);
      tour.leave("Escape", m.item);
    }

    tour.go("F8", "GROUP 1");
    tour.check("09-group-list", "GROUP 1");
    tour.go("Enter", "CHANNEL DATA");
    tour.check("10-channel-editor", "450.0125");
    // A receive frequency outside the band, and OK.
    tmux.keys("3000000");
    tour.go("Enter", "RX frequency is out of range [402-512] MHz");
    tour.check("11-channel-editor-message", "RX frequency is out of range [402-512] MHz");
    tour.leave("Enter", "RX frequency is out of range");
    // The editor has no F1: its Help button is the third after the field.
    for (int button = 0; button < 3; ++button) tmux.keys("Tab");
    tour.go("Enter", "Go to a specified channel.");
    tour.check("12-channel-editor-help", "Go to a specified channel.");
    tour.leave("Enter", "Go to a specified channel.");
    tour.leave("Escape", "CHANNEL DATA");
    tour.leave("Escape", "GROUP 1");

    tour.go("F9", "COMMON DATA");
    tour.check("13-common-data", "COMMON DATA");
    // Space switches the timer on and opens its window; Esc leaves it.
    tour.go("Space", "TIME OUT TIMER");
    tour.check("14-time-out-timer", "TX Inhibit  Time");
    tour.leave("Escape", "TIME OUT TIMER");
    for (int row = 0; row < 4; ++row) tmux.keys("Down");
    tour.go("Right", "Auto PTT");
    tour.check("15-dtmf-ani", "ANI Transmit Timing");
    tour.leave("Escape", "Auto PTT");
    tour.leave("Escape", "COMMON DATA");

    tour.go("M-g", "Number Of Groups");
    tour.go("g", "Number of groups [1..9]");
    tour.check("16-number-of-groups", "Number of groups [1..9]");
    tour.leave("Escape", "Number of groups [1..9]");
    tour.go("M-g", "Number Of Channels");
    tour.go("c", "Number of channels in groups");
    tour.check("17-number-of-channels", "Number of channels in groups");
    tour.leave("Escape", "Number of channels in groups");

    tour.go("F2", "SAVE DATA UNDER FILE NAME");
    tour.check("18-save", "SAVE DATA UNDER FILE NAME");
    tour.leave("Escape", "SAVE DATA UNDER FILE NAME");

    tour.go("F3", "Clear data of only one group");
    tour.check("19-clear-question", "Clear data of only one group");
    tour.leave("Escape", "Clear data of only one group");

    tour.go("F6", "COM port is unavailable");
    tour.check("20-port-unavailable", "COM port is unavailable");
    tour.leave("Enter", "COM port is unavailable");

    tour.go("F1", "MOUSE      : Only use the left mouse button");
    tour.check("21-help-main-screen", "MOUSE      : Only use the left mouse button");
    tour.leave("Enter", "MOUSE      :");

    tour.go("C-x", "Do you really want to go back to DOS ?");
    tour.check("22-exit-question", "Do you really want to go back to DOS ?");
    tour.leave("Escape", "Do you really want to go back to DOS ?");

    tmux.quit();
    // Nothing was changed or saved.
    EXPECT_EQ(file_bytes("FIELD.DAT"), testing_support::data_file(12));
  }
}

// A VR580 (the model with the battery saver) and the simulated radio on COM1: the battery save
// window, the programming prompt and the wait window while the image is being sent.
TEST(ScreenCaptures, BatterySaveAndProgramming) {
  if (!testing_support::has_tmux()) GTEST_SKIP() << "tmux is missing";
  for (const Locale& locale : locales) {
    SCOPED_TRACE(locale.folder);
    testing_support::ScratchDirectory dir;
    ask_for_colour();
    put_file("VR580.DAT", model_data_file(12, model::model_vr580));
    testing_support::RadioSimProcess sim("record --idle-ms 500");
    ASSERT_FALSE(sim.device.empty());
    {
      TmuxSession tmux(
          dir.path().string(),
          {"", "--com1 " + sim.device + " --com2 /nonexistent/com2", locale.environment});
      ScreenTour tour(tmux, locale.folder);
      ASSERT_TRUE(tmux.wait_for("<Color>")) << tmux.pane();
      tour.leave("Escape", "MDX4710U/V");
      tour.go("F4", "VR580.DAT");
      tour.leave("Enter", "<Cancel>");
      ASSERT_TRUE(tmux.wait_for("\n VR580.DAT\n")) << tmux.pane();

      tour.go("F9", "COMMON DATA");
      tour.go("Space", "BATTERY SAVE");
      tour.check("23-battery-save", "RESUME Time");
      tour.leave("Escape", "BATTERY SAVE");
      tour.leave("Escape", "COMMON DATA");

      tour.go("F6", "Turn On the VR580 radio.");
      tour.check("24-program-prompt", "Turn On the VR580 radio.");
      tour.go("Enter", "....Programming....");
      tour.check("25-programming-wait", "< ESC: Abort >");
      tour.go("Escape", "Stopped in pass");
      tour.leave("Enter", "Stopped in pass");
      tmux.quit();
    }
    sim.finish();
  }
}

// A whole clear undone and redone: the notes on the bottom row, and on the menu bar of a
// terminal of 24 lines.
TEST(ScreenCaptures, UndoAndRedoNotes) {
  if (!testing_support::has_tmux()) GTEST_SKIP() << "tmux is missing";
  for (const Locale& locale : locales) {
    SCOPED_TRACE(locale.folder);
    testing_support::ScratchDirectory dir;
    ask_for_colour();
    put_file("FIELD.DAT", testing_support::data_file(12));
    TmuxSession tmux(dir.path().string(),
                     {"", "--com1 /nonexistent/com1 --com2 /nonexistent/com2", locale.environment});
    ScreenTour tour(tmux, locale.folder);
    ASSERT_TRUE(tmux.wait_for("<Color>")) << tmux.pane();
    tour.leave("Escape", "MDX4710U/V");
    tour.go("F4", "FIELD.DAT");
    tour.leave("Enter", "<Cancel>");
    ASSERT_TRUE(tmux.wait_for("\n FIELD.DAT\n")) << tmux.pane();
    tour.go("F3", "Clear data of only one group");
    tour.go("Enter", "Do you really want to erase data of all groups ?");
    tour.leave("Enter", "Do you really want to erase data of all groups ?");
    ASSERT_TRUE(tmux.wait_for("\n FIELD.DAT (changed)\n")) << tmux.pane();

    tour.go("C-z", "Undone: Clear channels (Ctrl-Y redoes)");
    tour.check("26-undone", "Undone: Clear channels (Ctrl-Y redoes)");
    tour.go("C-y", "Redone: Clear channels");
    tour.check("27-redone", "Redone: Clear channels");
    tour.go("C-y", "Nothing to redo");
    tour.check("28-nothing-to-redo", "Nothing to redo");
    ASSERT_TRUE(tmux.wait_for("\n FIELD.DAT (changed)\n")) << tmux.pane();

    tmux.resize(80, 24);
    tour.go("C-z", "Undone: Clear channels (Ctrl-Y redoes)");
    tour.check("29-undone-at-24-lines", "Undone: Clear channels (Ctrl-Y redoes)");
    ASSERT_TRUE(tmux.wait_for("Alt= Menu")) << tmux.pane();
    tmux.resize(80, 25);
    ASSERT_TRUE(tmux.wait_for("\n FIELD.DAT\n")) << tmux.pane();
    tmux.quit();
  }
}

}  // namespace
