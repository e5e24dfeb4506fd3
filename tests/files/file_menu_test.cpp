// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu through the main loop: F2, F4, F5 and Delete reach the file commands, and a
// load moves the band mark to the band of the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "file_command_fixture.h"
#include "files/data_file_writer.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace {

using platform::KeyName;

class FileMenu : public files_test::FileCommandTest {
 protected:
  void SetUp() override {
    term.key(KeyName::escape);  // the start-up box: keep monochrome
    shell::start_up(app);
  }
};

TEST_F(FileMenu, F4WithoutDataFiles) {
  term.key(KeyName::f4);
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("No data file exist"));
}

TEST_F(FileMenu, F2SavesAndF4LoadsWithTheBandMark) {
  app.data.band = model::band_vhf;
  app.data.record(1).rx_frequency = 150.0;
  // Keys typed ahead are taken by the saving's and printing's looks for Esc, so each command
  // gets a script of its own: the loop runs until the script is used up.
  term.key(KeyName::f2).type("VHF").key(KeyName::enter);
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  term.alt('r').ch('u');                      // Freq.Band > UHF
  term.key(KeyName::f4).key(KeyName::enter);  // load VHF.DAT again
  term.key(KeyName::enter);                   // the data on screen before was kept
  term.alt('r');                              // open Freq.Band to look; the script ends here
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(std::filesystem::exists("BACKUP/SCREEN-20260314-143200.DAT"));
  EXPECT_EQ(term.plain_row(25).substr(0, 9), " VHF.DAT ");
  EXPECT_TRUE(std::filesystem::exists("VHF.DAT"));
  EXPECT_EQ(app.data.band, model::band_vhf);
  EXPECT_EQ(app.data.record(1).rx_frequency, 150.0);
  const std::size_t vhf = term.row(4).find("VHF");
  ASSERT_NE(vhf, std::string::npos);
  EXPECT_EQ(static_cast<unsigned char>(term.row(4)[vhf - 2]), 175) << "VHF marked";
  EXPECT_EQ(term.row(3)[vhf - 2], ' ');
}

// The bottom row names the data's source and marks it changed until F2 or F4.
TEST_F(FileMenu, TheBottomRowNamesTheSourceAndTheChange) {
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(term.row(25), std::string(" New data") + std::string(70, ' ') + ' ');
  // F8, group 1; a receive frequency, then OK; the group list again, then Esc.
  term.key(KeyName::f8).key(KeyName::enter);
  term.type("450.1250").key(KeyName::enter);
  term.key(KeyName::escape);
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(app.data.record(1).rx_frequency, 450.125);
  EXPECT_NE(term.plain_row(25).find(" New data (changed)"), std::string::npos)
      << term.plain_row(25);
  term.key(KeyName::f2).type("TEST").key(KeyName::enter);
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(term.plain_row(25).substr(0, 10), " TEST.DAT ");
  term.alt('r').ch('v');  // Freq.Band > VHF changes the data set too
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(term.plain_row(25).substr(0, 20), " TEST.DAT (changed) ");
  term.alt('r').ch('u');  // and back: nothing differs from TEST.DAT
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(term.plain_row(25).substr(0, 10), " TEST.DAT ");
}

TEST_F(FileMenu, DeleteAndPrintFromTheMenu) {
  testing_support::put_file("OLD.DAT", files::data_file_bytes(app.data));
  app.options.printer_file = "listing.txt";
  term.alt('f').ch('d').key(KeyName::enter).key(KeyName::enter);  // the list, then OK
  term.key(KeyName::f5);
  shell::main_loop(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_FALSE(std::filesystem::exists("OLD.DAT"));
  EXPECT_EQ(testing_support::file_bytes("listing.txt").substr(0, 6), "    \r\n");
}

}  // namespace
