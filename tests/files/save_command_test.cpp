// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/save_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "file_command_fixture.h"
#include "files/data_file_writer.h"
#include "support/ordinary_user.h"

namespace {

using platform::KeyName;

// The tests use the fixture's app, term and dir. Keys and text are queued on term before the
// command runs and are read in that order. ran_out then tells that the command was still asking
// for input when the queue was used up.
class SaveCommand : public files_test::FileCommandTest {};

// Lines of a data file: every one ends in CR LF.
std::size_t count_lines(const std::string& bytes) {
  // Each CR LF pair counts once; a lone CR or a lone LF adds nothing. For example, "A\r\nB\r\n"
  // gives 2.
  std::size_t lines = 0;
  // Stopping one byte before the end keeps bytes[i + 1] in range, and a string of zero or one byte
  // gives 0.
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++lines;
  return lines;
}

// "test" is typed in small letters and without an extension, yet the file is made as TEST.DAT.
TEST_F(SaveCommand, DefaultDataSavesAsTestDat) {
  term.type("test").key(KeyName::enter);
  files::save_command(app);
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"TEST.DAT"});
  const std::string bytes = testing_support::file_bytes("TEST.DAT");
  EXPECT_EQ(count_lines(bytes), 201u);
  // The numbers are written with a blank before them, in the sign position, as number_text does
  // with " 12".
  EXPECT_EQ(bytes.substr(0, 20), "MDX4710\r\n 1 \r\n 0 \r\n ");
  // The command's file has the same bytes that data_file_bytes gives for the same data.
  EXPECT_EQ(bytes, files::data_file_bytes(model::ProgrammingData{}));
  EXPECT_EQ(app.state.file_name, "TEST.DAT");
  // After a refresh, shows reads the redrawn screen, so the window's title is no longer found.
  app.ui.refresh();
  EXPECT_FALSE(term.shows("SAVE DATA UNDER FILE NAME")) << "the window is closed";
}

TEST_F(SaveCommand, NineGroupsOf200ChannelsAndAnEmptyAniCode) {
  // Index 0 of channels_per_group is left at 0; groups 1 to 9 hold 40 + 8 * 20 = 200 channels.
  app.data.group_count = 9;
  app.data.channels_per_group = {0, 40, 20, 20, 20, 20, 20, 20, 20, 20};
  // Compare AnAbortedOrFailedSaveLeavesTheDataSetAsItWas, where the empty code stays "" in memory
  // because the save does not complete.
  app.data.common.ani_code = "";
  term.type("FULL.DAT").key(KeyName::enter);
  files::save_command(app);
  EXPECT_EQ(count_lines(testing_support::file_bytes("FULL.DAT")), 2833u);
  EXPECT_EQ(app.data.common.ani_code, "  ") << "the blank code is kept in memory too";
}

TEST_F(SaveCommand, TheSaveWindow) {
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  // picture takes rows 7 to 13 and columns 9 to 51, both inclusive: seven lines of 43 characters.
  // The raw string opens with a newline, so the compared text has one before the first row.
  EXPECT_EQ(term.picture(7, 9, 13, 51), R"(
+------SAVE DATA UNDER FILE NAME----------+
|                                         |
|  Enter the file name  :                 |
|                                         |
+-----------------------------------------+
|    <OK>      <Cancel>      <Help>       |
+-----------------------------------------+
)");
}

TEST_F(SaveCommand, WrongExtensionAsksAgainInATwelveCharacterField) {
  term.type("TEST.TXT").key(KeyName::enter);
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows(".TXT extension is invalid."));
  EXPECT_TRUE(term.shows("Use  .DAT  extension."));

  // After the message: a 12-character field, where nine characters without a dot give the
  // 8-character message.
  testing_support::TestApp again;
  // The first Enter takes the name, and the second closes the extension message. The twelve
  // letters are then typed with no Enter, so only the field's width is checked.
  again.term.type("TEST.TXT").key(KeyName::enter).key(KeyName::enter).type("ABCDEFGHIJKL");
  files::save_command(again.app);
  EXPECT_TRUE(again.term.ran_out());
  EXPECT_TRUE(again.term.shows("ABCDEFGHIJKL"));
}

TEST_F(SaveCommand, NineCharactersWithoutADot) {
  term.type("TEST.TXT").key(KeyName::enter).key(KeyName::enter);
  term.type("ABCDEFGHI").key(KeyName::enter);
  // "ABCDEFGHI" is typed after the extension message has been closed, into the 12-character field.
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("File name cannot contain more than 8 characters"));
  // No file is made when the name is refused.
  EXPECT_TRUE(testing_support::directory_names().empty());
}

TEST_F(SaveCommand, AnEmptyNameOrOnlyAnExtensionIsInvalid) {
  for (const char* typed : {"", ".DAT"}) {
    // Each name gets its own TestApp so that its keys and screen do not run into the next one.
    testing_support::TestApp one;
    one.term.type(typed).key(KeyName::enter);
    files::save_command(one.app);
    EXPECT_TRUE(one.term.ran_out());
    EXPECT_TRUE(one.term.shows("Invalid file name")) << typed;
  }
  EXPECT_TRUE(testing_support::directory_names().empty());
}

// A name with a character DOS refused when it made the file ("*", "[", "]", "|": the field
// takes them) gets the box of the other invalid names and is asked again.
TEST_F(SaveCommand, ANameDosRefusedIsInvalid) {
  // Each name runs twice: once to see the box, and once with an extra Enter to see the name window
  // again.
  for (const char* typed : {"*", "A*B", "[X]", "B]", "|", "A|B.DAT"}) {
    testing_support::TestApp one;
    one.term.type(typed).key(KeyName::enter);
    files::save_command(one.app);
    EXPECT_TRUE(one.term.ran_out());
    // Rows 8 to 13 and columns 34 to 58: six lines of 25 characters, matching the box below.
    EXPECT_EQ(one.term.picture(8, 34, 13, 58), R"(
+-----------------------+
|   Invalid file name   |
|                       |
|                       |
|         <OK>          |
+-----------------------+
)") << typed;
    // OK: the name is asked again.
    testing_support::TestApp again;
    again.term.type(typed).key(KeyName::enter).key(KeyName::enter);
    files::save_command(again.app);
    EXPECT_TRUE(again.term.ran_out());
    EXPECT_TRUE(again.term.shows("SAVE DATA UNDER FILE NAME")) << typed;
  }
  EXPECT_TRUE(testing_support::directory_names().empty());
}

TEST_F(SaveCommand, OverwriteOrAbandon) {
  // The existing file is in small letters and the typed name in capitals.
  testing_support::put_file("test.dat", "old");
  term.type("TEST").key(KeyName::enter);
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("File TEST.DAT already exists."));
  EXPECT_TRUE(term.shows("Overwrite or Abandon ?"));

  // Abandon returns to the empty field; Overwrite replaces the file found without regard to
  // letter case, under its own name.
  testing_support::TestApp again;
  // Enter on the question picks Abandon, so Abandon is the default. Then TEST is typed again, and
  // Tab moves to Overwrite before Enter.
  again.term.type("TEST").key(KeyName::enter).key(KeyName::enter);  // Abandon
  again.term.type("TEST").key(KeyName::enter).key(KeyName::tab).key(KeyName::enter);
  files::save_command(again.app);
  // Only the small-letter file is there afterwards, so no TEST.DAT was made beside it.
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"test.dat"});
  EXPECT_EQ(testing_support::file_bytes("test.dat"), files::data_file_bytes(again.app.data));
}

TEST_F(SaveCommand, EscDuringTheWritingKeepsTheOlderFile) {
  const std::string old = "MDX4710\r\nolder file";
  testing_support::put_file("TEST.DAT", old);
  // With nine groups of 200 channels, the file written is larger than the default one.
  app.data.group_count = 9;
  app.data.channels_per_group = {0, 40, 20, 20, 20, 20, 20, 20, 20, 20};
  term.type("TEST").key(KeyName::enter).key(KeyName::tab).key(KeyName::enter);  // Overwrite
  term.key(KeyName::escape);  // waiting when the writing starts
  files::save_command(app);
  // Esc ends the writing before it completes: the older bytes are still in TEST.DAT.
  EXPECT_EQ(testing_support::file_bytes("TEST.DAT"), old);
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"TEST.DAT"})
      << "no temporary file is left";
  app.ui.refresh();
  // After the redraw, no "Saving" text is left on screen.
  EXPECT_FALSE(term.shows("Saving"));
}

TEST_F(SaveCommand, AnAbortedOrFailedSaveLeavesTheDataSetAsItWas) {
  // A file whose ANI code line was empty: a save that completes stores the code as two
  // blanks, one that does not complete must not mark the data as changed.
  app.data.common.ani_code = "";
  // The data set is now taken to come from EMPTY.DAT. The checks below expect that data source
  // still to be in place after both saves.
  app::set_data_source(app, "EMPTY.DAT", {});
  // A folder under that name makes the second save fail.
  std::filesystem::create_directory("FAIL.DAT");
  term.type("TEST").key(KeyName::enter).key(KeyName::escape);  // Esc when the writing starts
  files::save_command(app);
  // These keys are queued only after the first call, so the first call reads just TEST, Enter and
  // Esc.
  term.type("FAIL").key(KeyName::enter).key(KeyName::tab).key(KeyName::enter);  // Overwrite
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("Cannot save FAIL.DAT"));
  // Neither the aborted save nor the failed one puts the two blanks in memory.
  EXPECT_EQ(app.data.common.ani_code, "");
  EXPECT_FALSE(app::data_changed(app));
  EXPECT_EQ(app.state.data_source, "EMPTY.DAT");
}

TEST_F(SaveCommand, OtherKeysDuringTheWritingAreIgnored) {
  // "xyz" comes after the name's Enter, and the saved bytes are the full data file all the same.
  term.type("TEST").key(KeyName::enter).type("xyz");
  files::save_command(app);
  EXPECT_EQ(testing_support::file_bytes("TEST.DAT"), files::data_file_bytes(app.data));
}

TEST_F(SaveCommand, AFailedSaveIsShownAndLeavesNothingBehind) {
  // A folder of that name: the new file cannot take its place.
  std::filesystem::create_directory("TEST.DAT");
  term.type("TEST").key(KeyName::enter).key(KeyName::tab).key(KeyName::enter);  // Overwrite
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("Cannot save TEST.DAT"));
  // The system's own error text is shown along with the program's line.
  EXPECT_TRUE(term.shows("Is a directory"));
  // Only the folder is there, so nothing is left from the attempt.
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"TEST.DAT"});
}

TEST_F(SaveCommand, AReadOnlyFileIsKeptAndSaysSo) {
  const std::string old = "MDX4710\r\nread-only file";
  testing_support::put_file("TEST.DAT", old);
  ::chmod("TEST.DAT", 0444);  // read-only for root too
  term.type("TEST").key(KeyName::enter).key(KeyName::tab).key(KeyName::enter);  // Overwrite
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("Cannot save TEST.DAT: the file is read-only."));
  // The read-only file keeps its bytes, and no other file appears beside it.
  EXPECT_EQ(testing_support::file_bytes("TEST.DAT"), old);
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"TEST.DAT"});
}

TEST_F(SaveCommand, AFolderWithoutRoomForANewCopyIsNamed) {
  ::chmod(dir.path().c_str(), 0555);
  // as_ordinary_user runs the lambda without root rights and gives back its result, so a true
  // result means every screen check passed.
  EXPECT_TRUE(testing_support::as_ordinary_user([] {
    testing_support::TestApp user;
    user.term.type("TEST").key(KeyName::enter);
    files::save_command(user.app);
    // The program's explanation is shown in place of the system's "Permission denied".
    return user.term.ran_out() && user.term.shows("Cannot save TEST.DAT:") &&
           user.term.shows("the folder takes no new files, and a save needs") &&
           user.term.shows("room for a new copy beside the old one.") &&
           !user.term.shows("Permission denied");
  }));
  // The folder stays empty.
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{});
}

TEST_F(SaveCommand, FocusCycleAndCancel) {
  // Shift+Tab from the name field changes nothing, so the two Tabs after it move the focus from
  // the field to OK and then to Cancel.
  term.key(KeyName::back_tab);  // nothing from the field
  term.key(KeyName::tab).key(KeyName::tab);
  std::string states;  // of OK and Cancel while the window waits
  // on_run_out runs when the queued keys are used up, that is, while the window still waits. The
  // states of buttons 1 and 2 are recorded at that moment.
  term.on_run_out = [&] {
    states = std::to_string(app.ui.button_state(1)) + std::to_string(app.ui.button_state(2));
  };
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  // Button 2 holds the focus after the two Tabs, and it is the one the Enter in the Cancel case
  // below acts on.
  EXPECT_EQ(app.focus_sub.current_button, 2);
  EXPECT_EQ(states, "12");

  testing_support::TestApp again;
  again.term.type("TEST").key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);  // Cancel
  files::save_command(again.app);
  EXPECT_TRUE(testing_support::directory_names().empty());

  testing_support::TestApp back;  // Help, Shift+Tab to Cancel, Shift+Tab to OK, Enter
  // The three Tabs go field, OK, Cancel, Help, and the two Shift+Tabs go back to OK. Enter there
  // saves BACK.DAT.
  back.term.type("BACK").key(KeyName::tab).key(KeyName::tab).key(KeyName::tab);
  back.term.key(KeyName::back_tab).key(KeyName::back_tab).key(KeyName::enter);
  files::save_command(back.app);
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"BACK.DAT"});

  testing_support::TestApp around;  // four Tabs bring the focus back to the field, OK default
  // The focus moves through OK, Cancel and Help and comes back to the field. The Enter after the
  // typed name acts as OK.
  around.term.key(KeyName::tab).key(KeyName::tab).key(KeyName::tab).key(KeyName::tab);
  around.term.type("AROUND").key(KeyName::enter);
  files::save_command(around.app);
  EXPECT_TRUE(std::filesystem::exists("AROUND.DAT"));
}

TEST_F(SaveCommand, HelpShowsPageSevenAndStays) {
  // Three Tabs reach Help, and Enter opens the help page.
  term.key(KeyName::tab).key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  files::save_command(app);
  EXPECT_TRUE(term.ran_out());
  // The save page stands in its box from row 11: its second own line on row 14.
  EXPECT_NE(term.plain_row(14).find("under chosen file name."), std::string::npos);

  testing_support::TestApp again;  // closing the help returns to the save window
  again.term.key(KeyName::tab).key(KeyName::tab).key(KeyName::tab).key(KeyName::enter);
  // The first Escape closes the help. The second then leaves the save window without a file, as
  // the empty folder shows.
  again.term.key(KeyName::escape).key(KeyName::escape);
  files::save_command(again.app);
  EXPECT_TRUE(testing_support::directory_names().empty());
}

TEST_F(SaveCommand, TheDisplaySettingAlone) {
  app.state.display = app::Display::colour;
  files::save_display_setting(app);
  // Colour is written as "-1 " and monochrome as " 0 ", each followed by CR LF.
  EXPECT_EQ(testing_support::file_bytes("DISPLAY.CFG"), "-1 \r\n");
  // The file is made as DISPLAY.CFG, yet file_name is set to the small-letter "display.cfg".
  EXPECT_EQ(app.state.file_name, "display.cfg");

  // When a small-letter display.cfg exists and DISPLAY.CFG does not, the setting goes into the
  // existing file under its own name.
  testing_support::put_file("display.cfg", "-1 \r\n");
  std::filesystem::remove("DISPLAY.CFG");
  app.state.display = app::Display::monochrome;
  files::save_display_setting(app);
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"display.cfg"});
  EXPECT_EQ(testing_support::file_bytes("display.cfg"), " 0 \r\n");
}

}  // namespace
