// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-Z and Ctrl-Y as the user meets them in the main loop: each kind of step undone and
// redone with its note on the bottom row (or on the menu bar at 24 lines), the note going
// after a while or at the next key, the keys beeping in every window but the channel editor,
// where they take back and return what was typed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/data_file_writer.h"
#include "platform/memory_serial_port.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/directory_files.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"
#include "transfer/radio_image.h"
#include "transfer/transfer_commands.h"

namespace {

using platform::KeyName;

constexpr char ctrl_y = 0x19, ctrl_z = 0x1a;

class UndoKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    app.serial_port = &port;
    app.clock = &clock;
    port.devices = {"/dev/ttyUSB0"};
    app.options.com1_device = "";
    t.term.key(KeyName::escape);  // the start-up box: keep monochrome
    shell::start_up(app);
    app.data.group_count = 2;
    app.data.record(1).rx_frequency = 450.0125;
    app.data.record(1).tx_frequency = 450.0125;
    model::ProgrammingData other;
    other.record(1).rx_frequency = 460.0;
    testing_support::put_file("OTHER.DAT", files::data_file_bytes(other));
  }
  std::string bottom_row() const {
    std::string row = t.term.plain_row(25);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
  }
  // The menu bar's mark: "UHF" or "VHF", read from the open Freq.Band menu.
  std::string marked_band() {
    t.term.alt('r');
    std::string band;
    // The mark (character 175) is on the row of the marked item.
    t.term.on_run_out = [&] {
      const bool uhf = t.term.row(3).find('\xAF') != std::string::npos;
      const bool vhf = t.term.row(4).find('\xAF') != std::string::npos;
      band = uhf == vhf ? "?" : uhf ? "UHF" : "VHF";
    };
    shell::main_loop(app);
    t.term.on_run_out = nullptr;
    return band;
  }

  testing_support::ScratchDirectory dir;
  testing_support::TestApp t;
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  app::App& app = t.app;
};

// Each kind of command, run with its keys at the menu bar, then Ctrl-Z: the note names it and
// the data and its source are as before; Ctrl-Y names it again and they are as after.
TEST_F(UndoKeys, EveryKindOfStepIsUndoneAndRedoneWithItsName) {
  testing_support::ScriptedTerminal& term = t.term;
  const auto type_frequency = [&] { term.type("4600000"); };
  struct Case {
    const char* name;
    std::function<void()> keys;
  };
  const Case cases[] = {
      {"Clear channels", [&] { term.key(KeyName::f3).key(KeyName::enter).key(KeyName::enter); }},
      {"Clear group 1",
       [&] {
         term.key(KeyName::f3).key(KeyName::tab).key(KeyName::enter);  // "One Group"
         term.key(KeyName::enter).key(KeyName::enter);                 // GROUP 1, OK
       }},
      {"Copy group 1 to 2",
       [&] { term.key(KeyName::f10).ch('1').key(KeyName::down).ch('2').key(KeyName::enter); }},
      {"Number of groups", [&] { term.alt('g').key(KeyName::enter).ch('3').key(KeyName::enter); }},
      {"Number of channels",
       [&] {
         term.alt('g').key(KeyName::down).key(KeyName::enter).type("20").key(KeyName::enter);
       }},
      {"Common data",
       [&] { term.key(KeyName::f9).key(KeyName::down).ch('+').key(KeyName::enter); }},
      {"Time-out timer",  // its window's OK, then Cancel in COMMON DATA
       [&] { term.key(KeyName::f9).ch(' ').ch('+').key(KeyName::enter).key(KeyName::escape); }},
      {"DTMF",
       [&] {
         term.key(KeyName::f9);
         for (int row = 0; row < 4; ++row) term.key(KeyName::down);
         term.key(KeyName::right).ch(' ').key(KeyName::enter).key(KeyName::escape);
       }},
      {"Freq.Band VHF", [&] { term.alt('r').key(KeyName::down).key(KeyName::enter); }},
      {"Edit channel 1 of group 1",  // OK, then Esc in the group list
       [&] {
         term.key(KeyName::f8).key(KeyName::enter);
         type_frequency();
         term.key(KeyName::enter).key(KeyName::escape);
       }},
      {"Edit channel 1 of group 1",  // PgDn writes the channel and shows the next one
       [&] {
         term.key(KeyName::f8).key(KeyName::enter);
         type_frequency();
         term.key(KeyName::page_down).key(KeyName::escape).key(KeyName::escape);
       }},
      {"Clear channel 1",  // the editor's Clear button, then Cancel
       [&] {
         term.key(KeyName::f8).key(KeyName::enter);
         for (int button = 0; button < 4; ++button) term.key(KeyName::tab);
         term.key(KeyName::enter).key(KeyName::enter);
         term.key(KeyName::escape).key(KeyName::escape);
       }},
      {"Copy channel 1 to 2",  // the editor's Copy, then Cancel
       [&] {
         term.key(KeyName::f8).key(KeyName::enter).key(KeyName::end);
         term.ch('1').key(KeyName::down).ch('2').key(KeyName::enter);
         term.key(KeyName::escape).key(KeyName::escape);
       }},
      {"Load OTHER.DAT",  // the file, then the message that the data before was kept
       [&] { term.key(KeyName::f4).key(KeyName::enter).key(KeyName::enter); }},
      {"Read the radio",  // the radio is on; the closing message
       [&] {
         model::ProgrammingData radio;
         radio.record(3).rx_frequency = 470.0;
         port.arrive(transfer::image_stream(transfer::build_radio_image(radio, 6.25)), 1'250'000);
         term.key(KeyName::f7).key(KeyName::enter).key(KeyName::enter);
       }},
  };
  const model::ProgrammingData start = app.data;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.data = start;
    app::set_data_source(app, "START.DAT", {"START.DAT", "bytes"});
    app.data.record(2).rx_frequency = 450.025;  // unsaved
    const model::ProgrammingData before = app.data;
    c.keys();
    term.ch(ctrl_z);
    shell::main_loop(app);
    ASSERT_TRUE(term.ran_out());
    EXPECT_EQ(bottom_row(), " Undone: " + std::string(c.name) + " (Ctrl-Y redoes)");
    EXPECT_EQ(app.data, before);
    EXPECT_EQ(app::data_source_line(app), "START.DAT (changed)");
    EXPECT_EQ(app.state.source_file.bytes, "bytes");

    term.ch(ctrl_y);
    shell::main_loop(app);
    EXPECT_EQ(bottom_row(), " Redone: " + std::string(c.name));
    EXPECT_NE(app.data, before);
  }
}

TEST_F(UndoKeys, NothingToUndoOrRedoBeeps) {
  t.term.ch(ctrl_z);
  shell::main_loop(app);
  EXPECT_EQ(bottom_row(), " Nothing to undo");
  EXPECT_EQ(t.term.beeps(), 1);
  t.term.ch(ctrl_y);
  shell::main_loop(app);
  EXPECT_EQ(bottom_row(), " Nothing to redo");
  EXPECT_EQ(t.term.beeps(), 2);
}

// The note stands until its time is up or the next key comes; then the source shows again.
TEST_F(UndoKeys, TheNoteGoesAfterAWhileOrAtTheNextKey) {
  t.term.alt('r').key(KeyName::down).key(KeyName::enter);  // VHF
  t.term.ch(ctrl_z).idle();
  shell::main_loop(app);
  EXPECT_EQ(bottom_row(), " New data (changed)");  // the channel of SetUp
  EXPECT_EQ(app.data.band, model::band_uhf);
  t.term.ch(ctrl_y).key(KeyName::left);  // a key the menu bar does nothing with
  shell::main_loop(app);
  EXPECT_EQ(bottom_row(), " New data (changed)");
  EXPECT_EQ(app.data.band, model::band_vhf);
}

// A terminal of 24 lines does not show row 25: the note stands at the right end of the menu
// bar, over the titles it needs, and the bar comes back whole after it.
TEST_F(UndoKeys, WithTwentyFourLinesTheNoteIsOnTheMenuBar) {
  shell::main_loop(app);
  const std::string bar = t.term.plain_row(1);
  t.term.set_shown_rows(24);
  t.term.key(KeyName::f3).key(KeyName::enter).key(KeyName::enter).ch(ctrl_z);
  shell::main_loop(app);
  const std::string note = " Undone: Clear channels (Ctrl-Y redoes) ";
  EXPECT_EQ(t.term.plain_row(1),
            bar.substr(0, 37) + std::string(80 - 37 - note.size(), ' ') + note);
  EXPECT_EQ(bottom_row(), " New data (changed)");  // row 25, not shown, keeps the source
  t.term.ch(ctrl_y).idle();
  shell::main_loop(app);
  EXPECT_EQ(t.term.plain_row(1), bar);
}

TEST_F(UndoKeys, UndoAndRedoSetTheBandMarks) {
  t.term.alt('r').key(KeyName::down).key(KeyName::enter);  // VHF
  shell::main_loop(app);
  EXPECT_EQ(marked_band(), "VHF");
  t.term.ch(ctrl_z);
  shell::main_loop(app);
  EXPECT_EQ(marked_band(), "UHF");
  t.term.ch(ctrl_y);
  shell::main_loop(app);
  EXPECT_EQ(marked_band(), "VHF");
}

// In every window but the channel editor, and in an open menu, the keys beep, change nothing
// (not even a field that takes any character) and are not kept: back at the menu bar nothing
// is undone.
TEST_F(UndoKeys, OtherWindowsBeepAndDropTheKeys) {
  struct Case {
    const char* window;
    std::function<void()> open;
    int escapes;  // to leave it
  };
  testing_support::ScriptedTerminal& term = t.term;
  const Case cases[] = {
      {"copy", [&] { term.key(KeyName::f10).ch('1'); }, 1},
      {"number of groups", [&] { term.alt('g').key(KeyName::enter); }, 1},
      {"common data", [&] { term.key(KeyName::f9); }, 1},
      {"save (a field that takes any character)", [&] { term.key(KeyName::f2); }, 1},
      {"help", [&] { term.key(KeyName::f1); }, 1},
      {"open menu", [&] { term.alt('d'); }, 1},
      {"message box", [&] { term.key(KeyName::f3); }, 1},
      {"file list", [&] { term.key(KeyName::f4); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    app.data.band = model::band_uhf;
    term.alt('r').key(KeyName::down).key(KeyName::enter);  // VHF: a step to undo
    shell::main_loop(app);
    const model::ProgrammingData before = app.data;
    const int beeps = term.beeps();
    c.open();
    term.ch(ctrl_z).ch(ctrl_y);
    std::vector<std::string> screen;
    term.on_run_out = [&] { screen = term.rows(); };
    shell::main_loop(app);
    term.on_run_out = nullptr;
    EXPECT_EQ(term.beeps(), beeps + 2);
    const std::vector<std::string> without_keys = screen;
    c.open();
    term.on_run_out = [&] { screen = term.rows(); };
    shell::main_loop(app);
    term.on_run_out = nullptr;
    EXPECT_EQ(screen, without_keys);  // nothing typed into a field
    c.open();
    term.ch(ctrl_z);
    for (int i = 0; i < c.escapes; ++i) term.key(KeyName::escape);
    shell::main_loop(app);
    EXPECT_EQ(app.data, before);
    EXPECT_EQ(bottom_row(), " New data (changed)");
  }
}

// In CHANNEL DATA Ctrl-Z puts back the channel as shown, Ctrl-Y what was typed; nothing is
// written until OK, which then makes one step.
TEST_F(UndoKeys, TheChannelEditorTakesBackAndReturnsWhatWasTyped) {
  testing_support::ScriptedTerminal& term = t.term;
  term.key(KeyName::f8).key(KeyName::enter);
  term.type("4600000").key(KeyName::down).ch('+');  // RX 460.0000, RX tone CTCSS
  term.ch(ctrl_z);
  std::vector<std::string> reverted;
  term.on_run_out = [&] { reverted = {term.plain_row(6), term.plain_row(7)}; };
  shell::main_loop(app);
  term.on_run_out = nullptr;
  EXPECT_NE(reverted.at(0).find("RX Frequency                :  450.0125"), std::string::npos);
  EXPECT_NE(reverted.at(1).find("RX Tone Type       [+/-]    :  NO TONE "), std::string::npos);
  EXPECT_EQ(app.history.undo_steps(), 0u);

  term.key(KeyName::f8).key(KeyName::enter);
  term.type("4600000").key(KeyName::down).ch('+');
  term.ch(ctrl_z).ch(ctrl_y).key(KeyName::enter).key(KeyName::escape);
  shell::main_loop(app);
  EXPECT_EQ(app.data.record(1).rx_frequency, 460.0);
  EXPECT_EQ(app.data.record(1).rx_tone_type, 2);
  EXPECT_EQ(app.history.undo_steps(), 1u);

  // Nothing typed: nothing to take back or return; after typing again Ctrl-Y has nothing.
  const int beeps = term.beeps();
  term.key(KeyName::f8).key(KeyName::enter).ch(ctrl_z).ch(ctrl_y);
  shell::main_loop(app);
  EXPECT_EQ(term.beeps(), beeps + 2);
  term.key(KeyName::f8).key(KeyName::enter);
  term.type("47").ch(ctrl_z).type("41").ch(ctrl_y);  // 470.0000, then 410.0000 after Ctrl-Z
  term.key(KeyName::enter).key(KeyName::escape);
  shell::main_loop(app);
  EXPECT_EQ(term.beeps(), beeps + 3);
  EXPECT_EQ(app.data.record(1).rx_frequency, 410.0);
  EXPECT_EQ(app.history.undo_steps(), 2u);
}

}  // namespace
