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
using testing_support::ScriptExhausted;

class FileMenu : public files_test::FileCommandTest {
 protected:
  void SetUp() override {
    term.key(KeyName::escape);  // the start-up box: keep monochrome
    shell::start_up(app);
  }
};

TEST_F(FileMenu, F4WithoutDataFiles) {
  term.key(KeyName::f4);
  EXPECT_THROW(shell::main_loop(app), ScriptExhausted);
  EXPECT_TRUE(term.shows("No data file exist"));
}

TEST_F(FileMenu, F2SavesAndF4LoadsWithTheBandMark) {
  app.data.band = model::band_vhf;
  app.data.record(1).rx_frequency = 150.0;
  // Keys typed ahead are taken by the saving's and printing's looks for Esc, so each command
  // gets a script of its own: the loop runs until the script is used up.
  term.key(KeyName::f2).type("VHF").key(KeyName::enter);
  EXPECT_THROW(shell::main_loop(app), ScriptExhausted);
  term.alt('r').ch('u');                      // Freq.Band > UHF
  term.key(KeyName::f4).key(KeyName::enter);  // load VHF.DAT again
  term.alt('r');                              // open Freq.Band to look; the script ends here
  EXPECT_THROW(shell::main_loop(app), ScriptExhausted);
  EXPECT_TRUE(std::filesystem::exists("VHF.DAT"));
  EXPECT_EQ(app.data.band, model::band_vhf);
  EXPECT_EQ(app.data.record(1).rx_frequency, 150.0);
  const std::size_t vhf = term.row(4).find("VHF");
  ASSERT_NE(vhf, std::string::npos);
  EXPECT_EQ(static_cast<unsigned char>(term.row(4)[vhf - 2]), 175) << "VHF marked";
  EXPECT_EQ(term.row(3)[vhf - 2], ' ');
}

TEST_F(FileMenu, DeleteAndPrintFromTheMenu) {
  testing_support::put_file("OLD.DAT", files::data_file_bytes(app.data));
  app.options.printer_file = "listing.txt";
  term.alt('f').ch('d').key(KeyName::enter).key(KeyName::enter);  // the list, then OK
  term.key(KeyName::f5);
  EXPECT_THROW(shell::main_loop(app), ScriptExhausted);
  EXPECT_FALSE(std::filesystem::exists("OLD.DAT"));
  EXPECT_EQ(testing_support::file_bytes("listing.txt").substr(0, 6), "    \r\n");
}

}  // namespace
