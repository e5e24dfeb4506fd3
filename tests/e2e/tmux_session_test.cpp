// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real terminal (tmux): it starts, shows the start-up box, takes Esc,
// Ctrl-X and Enter, ends, and leaves the terminal as it found it, also when a signal ends it.
// It takes the bytes other terminals send for their keys whatever TERM says, refuses
// terminals it cannot drive, with NO_COLOR sends no colour at all, opens one serial device
// again and again, finds a device named before it exists once it is there, survives a
// file-size limit while saving and a print queue that hangs.
#include "support/tmux_session.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "files/data_file_reader.h"
#include "files/data_file_writer.h"
#include "model/programming_data.h"
#include "platform/posix_serial_port.h"
#include "support/directory_files.h"
#include "support/radio_sim_process.h"
#include "support/scratch_directory.h"
#include "transfer/radio_image.h"

namespace {

using testing_support::data_file;
using testing_support::file_bytes;
using testing_support::has_tmux;
using testing_support::Launch;
using testing_support::put_file;
using testing_support::TmuxSession;
using testing_support::with_environment;

// True when the text, as tmux's capture-pane -e gives it, sets a foreground or background
// colour (SGR 30-38, 40-48, 90-97, 100-107; 39 and 49 only go back to the default).
bool sets_colour(const std::string& ansi) {
  for (std::size_t at = ansi.find("\033["); at != std::string::npos;
       at = ansi.find("\033[", at + 2)) {
    const std::size_t end = ansi.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || ansi[end] != 'm') continue;
    std::istringstream parameters(ansi.substr(at + 2, end - at - 2));
    for (std::string p; std::getline(parameters, p, ';');) {
      const int n = p.empty() ? 0 : std::stoi(p);
      if ((n >= 30 && n <= 38) || (n >= 40 && n <= 48) || (n >= 90 && n <= 97) ||
          (n >= 100 && n <= 107))
        return true;
    }
  }
  return false;
}

TEST(EndToEnd, StartEscExitAndTheTerminalIsRestored) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  TmuxSession tmux(dir.path().string());

  ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
  EXPECT_NE(tmux.pane().find("<Monochrome>"), std::string::npos);
  EXPECT_NE(tmux.pane().find("File"), std::string::npos);
  EXPECT_EQ(tmux.format("#{alternate_on} #{mouse_any_flag}"), "1 1\n");

  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V", false)) << tmux.pane();
  tmux.quit();
  // The terminal's settings as before (cooked, echo, signal keys); the normal screen, the
  // cursor and no mouse reporting.
  EXPECT_EQ(tmux.format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0\n");
  // Esc kept monochrome: nothing was written.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "DISPLAY.CFG"));
}

// A trace the disk cannot take is told once the terminal is given back, as the command line
// tells it; the run itself ended well.
TEST(EndToEnd, AnIncompleteTraceIsToldAfterTheRun) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  TmuxSession tmux(dir.path().string(),
                   {"", "--com1 /nonexistent/com1 --com2 /nonexistent/com2 --trace /dev/full"});
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V", false)) << tmux.pane();
  tmux.quit();
  EXPECT_NE(tmux.pane().find("mdx4710: /dev/full: the trace is incomplete: No space left"),
            std::string::npos)
      << tmux.pane();
}

// Home and End as tmux, screen, PuTTY (ESC[1~ ESC[4~) and rxvt (ESC[7~ ESC[8~) send them,
// under a TERM whose description names other sequences (xterm's are ESC O H and ESC O F).
TEST(EndToEnd, HomeAndEndInEveryEncodingReachTheChannelEditorAndTheFileList) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  for (const char* name : {"A.DAT", "B.DAT", "C.DAT"}) std::ofstream(dir.path() / name) << "x";
  TmuxSession tmux(dir.path().string(), with_environment("TERM=xterm LANG=C.UTF-8"));
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V", false)) << tmux.pane();

  tmux.keys("F8");
  ASSERT_TRUE(tmux.wait_for("GROUP 1")) << tmux.pane();
  tmux.keys("Enter");
  ASSERT_TRUE(tmux.wait_for("CHANNEL DATA")) << tmux.pane();
  struct {
    const char* bytes;
    const char* window;
  } const editor_keys[] = {{"1b 5b 34 7e", "Copy from CHANNEL"},
                           {"1b 5b 31 7e", "Go to channel"},
                           {"1b 5b 38 7e", "Copy from CHANNEL"},
                           {"1b 5b 37 7e", "Go to channel"}};
  for (const auto& k : editor_keys) {
    tmux.bytes(k.bytes);
    ASSERT_TRUE(tmux.wait_for(k.window)) << k.bytes << "\n" << tmux.pane();
    // A stray byte (a UTF-8 lead byte with nothing after it) must not swallow the Esc.
    tmux.bytes("f4");
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.wait_for(k.window, false)) << k.bytes << "\n" << tmux.pane();
  }
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("CHANNEL DATA", false)) << tmux.pane();
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("GROUP 1", false)) << tmux.pane();

  // File > Delete: the list box goes to its last and first file; the question names it.
  struct {
    const char* bytes;
    const char* name;
  } const list_keys[] = {{"1b 5b 34 7e", "C.DAT"},
                         {"1b 5b 31 7e", "A.DAT"},
                         {"1b 5b 46", "C.DAT"},
                         {"1b 5b 48", "A.DAT"}};
  for (const auto& k : list_keys) {
    tmux.keys("M-f");
    ASSERT_TRUE(tmux.wait_for("Delete")) << tmux.pane();
    tmux.keys("d");
    ASSERT_TRUE(tmux.wait_for("B.DAT")) << tmux.pane();
    if (std::string(k.name) == "A.DAT") tmux.bytes("1b 5b 34 7e");  // start from the last
    tmux.bytes(k.bytes);
    tmux.keys("Enter");
    const std::string question = std::string("Do you really want to delete ") + k.name + " ?";
    ASSERT_TRUE(tmux.wait_for(question)) << k.bytes << "\n" << tmux.pane();
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.wait_for(question, false)) << tmux.pane();
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "A.DAT"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "C.DAT"));
}

// With LANG=C a Latin-1 terminal sends e acute as the byte 0xE9: it is refused, and Esc after
// it still closes the window. The edit field shows the focus with the terminal's cursor.
TEST(EndToEnd, StrayByteInTheCLocaleThenEscClosesTheWindow) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  TmuxSession tmux(dir.path().string(), with_environment("TERM=screen LANG=C LC_ALL=C"));
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V", false)) << tmux.pane();
  tmux.keys("M-g");
  ASSERT_TRUE(tmux.wait_for("Number Of Groups")) << tmux.pane();
  tmux.keys("Enter");
  ASSERT_TRUE(tmux.wait_for("Number of groups [1..9]")) << tmux.pane();
  // The cursor stands in the one-character field (row 9, column 52 of the screen).
  EXPECT_EQ(tmux.format("#{cursor_flag} #{cursor_y} #{cursor_x}"), "1 8 51\n");
  tmux.bytes("e9");
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("Number of groups [1..9]", false)) << tmux.pane();
  EXPECT_EQ(tmux.format("#{cursor_flag}"), "0\n");
  tmux.keys("C-x");
  ASSERT_TRUE(tmux.wait_for("Do you really want to go back to DOS ?")) << tmux.pane();
  tmux.keys("Enter");
  ASSERT_TRUE(tmux.wait_for("EXIT=0")) << tmux.pane();
  EXPECT_EQ(tmux.format("#{cursor_flag}"), "1\n");
}

// A terminal the program cannot drive is refused before anything is drawn: exit status 2 and
// one line that names the program once, the reason and what to set instead.
TEST(EndToEnd, TerminalsThatCannotBeDrivenAreRefused) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  struct {
    const char* environment;
    const char* message;
  } const cases[] = {
      {"TERM=dumb", "mdx4710: cannot drive TERM=dumb: it cannot move the cursor"},
      {"TERM=nosuch-terminal", "mdx4710: unknown terminal type TERM=nosuch-terminal"},
      {"-u TERM", "mdx4710: TERM is not set"},
  };
  for (const auto& c : cases) {
    testing_support::ScratchDirectory dir;
    TmuxSession tmux(dir.path().string(), with_environment(c.environment));
    ASSERT_TRUE(tmux.wait_for_end()) << c.environment << "\n" << tmux.pane();
    const std::string pane = tmux.joined_pane();
    EXPECT_NE(pane.find("EXIT=2"), std::string::npos) << pane;
    EXPECT_NE(pane.find(c.message), std::string::npos) << pane;
    EXPECT_NE(pane.find("e.g. TERM=xterm-256color"), std::string::npos) << pane;
    EXPECT_EQ(pane.find("mdx4710: mdx4710"), std::string::npos) << pane;
    EXPECT_NE(pane.find("TTY=SAME"), std::string::npos) << pane;
  }
}

// DISPLAY.CFG asks for colour; NO_COLOR (even empty) overrides it: the program starts in
// monochrome and the terminal gets no colour.
TEST(EndToEnd, NoColorSendsNoColour) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  std::ofstream(dir.path() / "DISPLAY.CFG", std::ios::binary) << "-1 \r\n";
  {
    TmuxSession coloured(dir.path().string());
    ASSERT_TRUE(coloured.wait_for("<Color>")) << coloured.pane();
    EXPECT_TRUE(sets_colour(coloured.pane_with_colours()));
  }
  for (const char* setting : {"NO_COLOR=1", "NO_COLOR="}) {
    TmuxSession plain(dir.path().string(),
                      with_environment(std::string("LANG=C.UTF-8 ") + setting));
    ASSERT_TRUE(plain.wait_for("<Monochrome>")) << setting << "\n" << plain.pane();
    plain.keys("Tab");  // moves the focus: the screen is drawn again
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(sets_colour(plain.pane_with_colours())) << setting;
  }
}

// A signal that ends the program gives the terminal back first, whichever it is.
TEST(EndToEnd, ASignalThatEndsTheProgramRestoresTheTerminal) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  for (const int sig : {SIGUSR1, SIGALRM, SIGQUIT, SIGPROF, SIGSEGV}) {
    testing_support::ScratchDirectory dir;
    TmuxSession tmux(dir.path().string());
    ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
    ASSERT_EQ(::kill(tmux.program(), sig), 0) << strsignal(sig);
    ASSERT_TRUE(tmux.wait_for_end()) << strsignal(sig) << "\n" << tmux.pane();
    EXPECT_NE(tmux.pane().find("EXIT=" + std::to_string(128 + sig)), std::string::npos)
        << strsignal(sig) << "\n"
        << tmux.pane();
    EXPECT_NE(tmux.pane().find("TTY=SAME"), std::string::npos) << strsignal(sig);
    EXPECT_EQ(tmux.format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0\n")
        << strsignal(sig);
  }
}

// On a busy machine the shell's terminal check comes well after the exit status: the end of
// a run is the line that is checked, not the one before it. A slow stty stands in for the
// busy machine.
TEST(EndToEnd, TheEndOfARunIsItsLastLine) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  testing_support::Launch slow_check;
  slow_check.before = "stty() { sleep 2; command stty \"$@\"; }";
  TmuxSession tmux(dir.path().string(), slow_check);
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
  ASSERT_EQ(::kill(tmux.program(), SIGUSR1), 0);
  ASSERT_TRUE(tmux.wait_for_end()) << tmux.pane();
  EXPECT_NE(tmux.pane().find("EXIT=" + std::to_string(128 + SIGUSR1)), std::string::npos)
      << tmux.pane();
  EXPECT_NE(tmux.pane().find("TTY=SAME"), std::string::npos) << tmux.pane();
}

// A hang-up (SIGHUP) or a terminal that closes under the program, with a changed channel: the
// data set is kept in RESCUE.DAT as Save writes it, the terminal is given back, and the next
// start in the folder tells of it.
TEST(EndToEnd, AHangUpWithUnsavedChangesLeavesRescueDat) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  for (const bool terminal_closes : {false, true}) {
    testing_support::ScratchDirectory dir;
    put_file("TEST.DAT", data_file(2));
    {
      // When the terminal closes, its SIGHUP goes to the session leader, which may pass it
      // on late or never (an SSH login's shell): in a session of its own the program meets
      // only the terminal that is gone.
      TmuxSession tmux(dir.path().string(),
                       with_environment(terminal_closes ? "LANG=C.UTF-8 setsid" : "LANG=C.UTF-8"));
      tmux.start_with_file("TEST.DAT");
      tmux.keys("F8");
      ASSERT_TRUE(tmux.wait_for("GROUP 1")) << tmux.pane();
      tmux.keys("Enter");
      ASSERT_TRUE(tmux.wait_for("CHANNEL DATA")) << tmux.pane();
      tmux.keys("4501250 Enter");  // a new RX frequency, and OK
      ASSERT_TRUE(tmux.wait_for("CHANNEL DATA", false)) << tmux.pane();
      tmux.keys("Escape");
      ASSERT_TRUE(tmux.wait_for(" TEST.DAT (changed)")) << tmux.pane();
      if (terminal_closes) {
        tmux.close();
        for (int i = 0; i < 600 && !std::filesystem::exists("RESCUE.DAT"); ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
      } else {
        ASSERT_EQ(::kill(tmux.program(), SIGHUP), 0);
        ASSERT_TRUE(tmux.wait_for_end()) << tmux.pane();
        EXPECT_NE(tmux.pane().find("EXIT=" + std::to_string(128 + SIGHUP)), std::string::npos)
            << tmux.pane();
        EXPECT_NE(tmux.pane().find("TTY=SAME"), std::string::npos) << tmux.pane();
      }
    }
    // What Save writes for the loaded file with that change.
    model::ProgrammingData changed = files::read_data_file(data_file(2), {}).data;
    changed.record(1).rx_frequency = 450.125;
    EXPECT_EQ(file_bytes("RESCUE.DAT"), files::data_file_bytes(changed)) << terminal_closes;
    EXPECT_EQ(file_bytes("TEST.DAT"), data_file(2));

    TmuxSession again(dir.path().string());
    ASSERT_TRUE(again.wait_for("MDX4710U/V")) << again.pane();
    again.keys("Escape");
    ASSERT_TRUE(again.wait_for("Unsaved work was kept in RESCUE.DAT when the program was stopped"))
        << again.pane();
    EXPECT_NE(again.pane().find("Load it with File > Load."), std::string::npos) << again.pane();
    again.keys("Enter");
    ASSERT_TRUE(again.wait_for("Unsaved work", false)) << again.pane();
    again.quit();
  }
}

// A terminal too small for the program (70x20) says what it needs and how to leave, and
// Ctrl-X leaves, at the start-up box and at the menu bar: at once with nothing unsaved, and
// with unsaved changes once they are in RESCUE.DAT, which is named after the terminal is
// given back.
TEST(EndToEnd, CtrlXLeavesATerminalTooSmall) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  enum class At { start_up_box, menu_bar, changed };
  for (const At at : {At::start_up_box, At::menu_bar, At::changed}) {
    testing_support::ScratchDirectory dir;
    put_file("TEST.DAT", data_file(2));
    TmuxSession tmux(dir.path().string());
    if (at == At::start_up_box) {
      ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
    } else {
      tmux.start_with_file("TEST.DAT");
    }
    if (at == At::changed) {
      tmux.keys("M-r");
      ASSERT_TRUE(tmux.wait_for(" VHF ")) << tmux.pane();
      tmux.keys("v");
      ASSERT_TRUE(tmux.wait_for(" TEST.DAT (changed)")) << tmux.pane();
    }
    tmux.resize(70, 20);
    ASSERT_TRUE(
        tmux.wait_for("needs at least 80x24, now 70x20\n"
                      "make the window larger, or press Ctrl-X to leave"))
        << tmux.pane();
    tmux.keys("C-x");
    ASSERT_TRUE(tmux.wait_for_end()) << tmux.pane();
    EXPECT_NE(tmux.pane().find("EXIT=0"), std::string::npos) << tmux.pane();
    EXPECT_NE(tmux.pane().find("TTY=SAME"), std::string::npos) << tmux.pane();
    if (at != At::changed) {
      EXPECT_FALSE(std::filesystem::exists("RESCUE.DAT"));
      continue;
    }
    EXPECT_NE(tmux.joined_pane().find(
                  "mdx4710: the unsaved changes are kept in RESCUE.DAT: load it with File > Load"),
              std::string::npos)
        << tmux.pane();
    model::ProgrammingData changed = files::read_data_file(data_file(2), {}).data;
    changed.band = model::band_vhf;
    EXPECT_EQ(file_bytes("RESCUE.DAT"), files::data_file_bytes(changed));
  }
}

// Program (F6) cancelled at its prompt, and Program again on the same pseudo-terminal: the
// port opens anew and the prompt comes back.
TEST(EndToEnd, ProgramAgainOnTheSamePortAsksAgain) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  put_file("FIELD.DAT", data_file(12));
  testing_support::RadioSimProcess sim("record --idle-ms 100");
  ASSERT_FALSE(sim.device.empty());
  {
    TmuxSession tmux(dir.path().string(),
                     {"", "--com1 " + sim.device + " --com2 /nonexistent/com2"});
    tmux.start_with_file("FIELD.DAT");
    for (int round = 1; round <= 3; ++round) {
      tmux.keys("F6");
      ASSERT_TRUE(tmux.wait_for("Turn On the KV7700 radio.")) << round << "\n" << tmux.pane();
      tmux.keys("Escape");
      ASSERT_TRUE(tmux.wait_for("Turn On the KV7700 radio.", false)) << tmux.pane();
      // Back at the menus the adapter is free for another program.
      platform::PosixSerialPort other;
      EXPECT_TRUE(other.open(sim.device).ok()) << round;
      other.close();
    }
    tmux.quit();
  }
  // Nothing was sent: the simulated radio has only the byte that ends its wait.
  sim.send_one_byte();
  EXPECT_NE(sim.finish().find("bytes: 1\n"), std::string::npos);
}

// Read (F7) with the radio switched on while the prompt still shows: its first bytes came
// before Enter, and the image is read whole.
TEST(EndToEnd, ARadioSwitchedOnBeforeEnterIsReadWhole) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  put_file("FIELD.DAT", data_file(12));
  model::ProgrammingData radio;
  radio.record(1).rx_frequency = radio.record(1).tx_frequency = 451.5;
  const std::vector<std::uint8_t> image =
      transfer::image_stream(transfer::build_radio_image(radio, 6.25));
  put_file("radio.img", std::string(image.begin(), image.end()));
  testing_support::RadioSimProcess sim("send " + (dir.path() / "radio.img").string() +
                                       " --start config --fast --linger-ms 200");
  ASSERT_FALSE(sim.device.empty());
  {
    TmuxSession tmux(dir.path().string(),
                     {"", "--com1 " + sim.device + " --com2 /nonexistent/com2"});
    tmux.start_with_file("FIELD.DAT");
    tmux.keys("F7");
    ASSERT_TRUE(tmux.wait_for("Press Enter to continue.")) << tmux.pane();
    // The port is set up and the radio sends: only then is Enter pressed.
    ASSERT_EQ(sim.next_line(), "sending: 17424 bytes");
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.wait_for("The data was read from the radio.")) << tmux.pane();
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.wait_for("Read from the radio at")) << tmux.pane();
    tmux.quit();
  }
  EXPECT_NE(sim.finish().find("sent: 17424\n"), std::string::npos);
}

// A device named with --com1 that does not exist at the start (an adapter plugged in later,
// here a link to the simulated radio made afterwards) is found when Program begins.
TEST(EndToEnd, ADeviceNamedBeforeItExistsIsFoundOncePluggedIn) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  put_file("FIELD.DAT", data_file(12));
  testing_support::RadioSimProcess sim("record --idle-ms 100");
  ASSERT_FALSE(sim.device.empty());
  const std::string radio = (dir.path() / "radio").string();
  {
    TmuxSession tmux(dir.path().string(), {"", "--com1 " + radio + " --com2 /nonexistent/com2"});
    tmux.start_with_file("FIELD.DAT");
    tmux.keys("F6");
    ASSERT_TRUE(tmux.wait_for("COM port is unavailable")) << tmux.pane();
    EXPECT_NE(tmux.pane().find("given with --com1"), std::string::npos) << tmux.pane();
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.wait_for("COM port is unavailable", false)) << tmux.pane();
    ASSERT_EQ(::symlink(sim.device.c_str(), radio.c_str()), 0) << std::strerror(errno);
    tmux.keys("F6");
    ASSERT_TRUE(tmux.wait_for("Turn On the KV7700 radio.")) << tmux.pane();
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.wait_for("Turn On the KV7700 radio.", false)) << tmux.pane();
    tmux.quit();
  }
  // Nothing was sent: the simulated radio has only the byte that ends its wait.
  sim.send_one_byte();
  EXPECT_NE(sim.finish().find("bytes: 1\n"), std::string::npos);
}

// With a file-size limit smaller than the data file, Save fails with the system's reason; the
// program goes on, the older file stays as it was and no temporary file is left.
TEST(EndToEnd, SavingPastTheFileSizeLimitKeepsTheOlderFile) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  const std::string big = data_file(200);
  ASSERT_GT(big.size(), 16u * 1024u);
  put_file("BIG.DAT", big);
  put_file("OLD.DAT", data_file(2));
  TmuxSession tmux(dir.path().string(), {"ulimit -f 8"});
  tmux.start_with_file("BIG.DAT");
  tmux.keys("F2");
  ASSERT_TRUE(tmux.wait_for("SAVE DATA UNDER FILE NAME")) << tmux.pane();
  tmux.keys("OLD Enter");
  ASSERT_TRUE(tmux.wait_for("File OLD.DAT already exists.")) << tmux.pane();
  tmux.keys("Tab Enter");  // Overwrite
  ASSERT_TRUE(tmux.wait_for("Cannot save OLD.DAT:")) << tmux.pane();
  EXPECT_NE(tmux.pane().find("File too large"), std::string::npos) << tmux.pane();
  tmux.keys("Enter");
  ASSERT_TRUE(tmux.wait_for("File too large", false)) << tmux.pane();
  tmux.quit();
  EXPECT_EQ(file_bytes("OLD.DAT"), data_file(2));
  EXPECT_EQ(testing_support::directory_names(),
            (std::vector<std::string>{"BIG.DAT", "OLD.DAT", "mdx.pid", "run.sh"}));
}

// A print queue whose `lp` hangs: the "....Printing...." window still watches the keyboard,
// and Esc gives the screen back, with lp ended and reaped and no printer fault.
TEST(EndToEnd, EscEndsPrintingWhenLpHangs) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  put_file("BIG.DAT", data_file(200));
  std::filesystem::create_directory("bin");
  put_file("bin/lp",
           "#!/bin/sh\necho $$ > \"" + dir.path().string() + "/lp.pid\"\nexec sleep 60\n");
  ::chmod("bin/lp", 0755);
  TmuxSession tmux(dir.path().string(), {"PATH=\"" + dir.path().string() + "/bin:$PATH\""});
  tmux.start_with_file("BIG.DAT");
  tmux.keys("F5");
  ASSERT_TRUE(tmux.wait_for("....Printing....")) << tmux.pane();
  for (int i = 0; i < 600 && file_bytes("lp.pid").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const pid_t lp = static_cast<pid_t>(std::atoi(file_bytes("lp.pid").c_str()));
  ASSERT_GT(lp, 0);
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("....Printing....", false)) << tmux.pane();
  EXPECT_EQ(tmux.pane().find("Printer fault"), std::string::npos) << tmux.pane();
  // Ended and reaped: no such process, not even a zombie.
  EXPECT_EQ(::kill(lp, 0), -1);
  EXPECT_EQ(errno, ESRCH);
  tmux.quit();
}

}  // namespace
