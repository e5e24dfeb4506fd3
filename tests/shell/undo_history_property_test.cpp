// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo over random runs of the commands that change the data, each driven with its
// keys on the scripted terminal: channel write-backs, Clear, Copy, the counts, Common Data,
// Freq.Band, Load of data files and Read of a radio on the in-memory port. Undoing every step
// gives the first data and source back byte for byte, redoing every step the last.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "channel/channel_editor.h"
#include "files/data_file_writer.h"
#include "model/frequency_text.h"
#include "platform/memory_serial_port.h"
#include "shell/menu_table.h"
#include "shell/undo_keys.h"
#include "support/directory_files.h"
#include "support/generated_data_sets.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"
#include "transfer/radio_image.h"
#include "transfer/transfer_commands.h"
#include "ui/key_code.h"

namespace {

using platform::KeyName;

// Everything of the data a user can see or save, as bytes.
struct Seen {
  std::string data, source, source_path, source_bytes, baseline;
  bool operator==(const Seen&) const = default;
};

Seen seen(const app::App& app) {
  return {files::data_file_bytes(app.data), app.state.data_source, app.state.source_file.path,
          app.state.source_file.bytes, files::data_file_bytes(app.source_data)};
}

class UndoHistoryProperty : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    app.serial_port = &port;
    app.clock = &clock;
    port.devices = {"/dev/ttyUSB0"};
    app.options.com1_device = "";
    transfer::detect_serial_ports(app);
    shell::build_menu_bar(app);
    // Data files of both bands and models to load, and a radio to read.
    const char* names[] = {"A.DAT", "B.DAT", "C.DAT"};
    for (unsigned i = 0; i < 3; ++i) {
      testing_support::Generator generate(GetParam() * 31u + i, i == 1 ? 2 : 1, i == 2 ? 1 : 2,
                                          12.5);
      testing_support::put_file(names[i], files::data_file_bytes(generate.data_set()));
    }
    testing_support::Generator radio(GetParam() * 57u, model::band_vhf, model::model_vr580, 12.5);
    radio_stream = transfer::image_stream(transfer::build_radio_image(radio.data_set(), 12.5));
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
  void keys(int count, KeyName name) {
    for (int i = 0; i < count; ++i) t.term.key(name);
  }
  // The seven digits of a frequency of the band, typed over a frequency field.
  std::string frequency_digits() {
    const double base = app.data.band == model::band_uhf ? 450.0 : 150.0;
    std::string text = model::format_frequency(base + 0.0125 * pick(0, 700));
    text.erase(text.find('.'), 1);
    return text;
  }

  // One command with its keys; message boxes at its end are answered with Esc by the
  // terminal once the keys have run out.
  void run_random_command() {
    switch (pick(0, 9)) {
      case 0:
      case 1: {  // a channel written back by OK, or by PgDn
        int group = pick(1, app.data.group_count);
        const int count = app.data.channels_per_group.at(static_cast<std::size_t>(group));
        if (count == 0) return;
        const int channel = pick(1, count);
        app.state.current_group = group;
        app.state.current_channel = channel;
        app.state.current_record = model::record_index(app.data, group, channel);
        t.term.type(frequency_digits());
        keys(2, KeyName::down);  // to TX Frequency
        t.term.type(frequency_digits());
        if (pick(0, 1) == 0)
          t.term.key(KeyName::enter);
        else
          t.term.key(KeyName::page_down).key(KeyName::escape);
        channel::edit_channel_data(app);
        return;
      }
      case 2:  // Clear: all groups, or one chosen from the list
        if (pick(0, 1) == 0) {
          t.term.key(KeyName::enter).key(KeyName::enter);
        } else {
          t.term.key(KeyName::tab).key(KeyName::enter);
          keys(pick(0, app.data.group_count - 1), KeyName::down);
          t.term.key(KeyName::enter).key(KeyName::enter);
        }
        shell::run_menu_command(app, shell::menus::data, 2);
        return;
      case 3:  // Copy a group onto another
        t.term.type(std::to_string(pick(1, app.data.group_count)))
            .key(KeyName::down)
            .type(std::to_string(pick(1, app.data.group_count)))
            .key(KeyName::enter);
        shell::run_menu_command(app, shell::menus::data, 1);
        return;
      case 4:  // the number of groups, or the channels of the first group
        if (pick(0, 1) == 0) {
          t.term.type(std::to_string(pick(1, 9))).key(KeyName::enter);
          shell::run_menu_command(app, shell::menus::grp_ch, 1);
        } else {
          t.term.type(std::to_string(pick(12, 40))).key(KeyName::enter);
          shell::run_menu_command(app, shell::menus::grp_ch, 2);
        }
        return;
      case 5: {  // Common Data: the first row switched; switched on, its window's OK first
        const bool vr580 = app.data.radio_model == model::model_vr580;
        const int first_row = vr580 ? app.data.common.battery_save : app.data.common.time_out_timer;
        t.term.ch(' ');
        if (first_row == 1) t.term.ch('+').key(KeyName::enter);
        t.term.key(KeyName::enter);
        shell::run_menu_command(app, shell::menus::data, 4);
        return;
      }
      case 6:
        shell::run_menu_command(app, shell::menus::freq_band, pick(1, 2));
        return;
      case 7:
      case 8:  // Load one of the files
        keys(pick(0, 2), KeyName::down);
        t.term.key(KeyName::enter);
        shell::run_menu_command(app, shell::menus::file, 1);
        return;
      default:  // Read the radio
        port.arrive(radio_stream, 1'250'000);
        t.term.key(KeyName::enter);  // the radio is on
        shell::run_menu_command(app, shell::menus::transfer, 2);
        return;
    }
  }

  testing_support::ScratchDirectory dir;
  testing_support::TestApp t;
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  app::App& app = t.app;
  std::vector<std::uint8_t> radio_stream;
  std::mt19937 rng{GetParam()};
};

TEST_P(UndoHistoryProperty, UndoingEveryStepGivesTheFirstDataAndRedoingTheLast) {
  // The data and the number of steps after each command.
  std::vector<Seen> states{seen(app)};
  std::vector<std::size_t> steps{0};
  for (int command = 0; command < 30; ++command) {
    run_random_command();
    ASSERT_EQ(t.term.pending(), 0u) << "command " << command << " left keys unread";
    const bool changed = !(seen(app) == states.back());
    // A command that changed nothing is no step; one that did is at least one (Common Data
    // with its window's OK is two).
    if (changed)
      EXPECT_GT(app.history.undo_steps(), steps.back()) << command;
    else
      EXPECT_EQ(app.history.undo_steps(), steps.back()) << command;
    states.push_back(seen(app));
    steps.push_back(app.history.undo_steps());
  }
  ASSERT_GT(app.history.undo_steps(), 10u);

  for (std::size_t i = states.size() - 1; i-- > 0;) {
    while (app.history.undo_steps() > steps[i])
      ASSERT_TRUE(shell::undo_or_redo(app, ui::keys::ctrl_z));
    EXPECT_EQ(seen(app), states[i]) << "undone to command " << i;
  }
  EXPECT_EQ(*shell::undo_or_redo(app, ui::keys::ctrl_z), "Nothing to undo");
  EXPECT_EQ(seen(app), states.front());

  for (std::size_t i = 1; i < states.size(); ++i) {
    while (app.history.undo_steps() < steps[i])
      ASSERT_TRUE(shell::undo_or_redo(app, ui::keys::ctrl_y));
    EXPECT_EQ(seen(app), states[i]) << "redone to command " << i;
  }
  EXPECT_EQ(*shell::undo_or_redo(app, ui::keys::ctrl_y), "Nothing to redo");
  EXPECT_EQ(seen(app), states.back());
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoHistoryProperty, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
