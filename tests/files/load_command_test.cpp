// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/load_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data_file_text.h"
#include "file_command_fixture.h"
#include "files/data_file_reader.h"
#include "files/data_file_writer.h"
#include "support/ordinary_user.h"

namespace {

using files_test::with_line;
using platform::KeyName;

class LoadCommand : public files_test::FileCommandTest {
 protected:
  // A data set unlike the defaults in every part.
  static model::ProgrammingData stored() {
    // Every value set here differs from a default-built ProgrammingData, so a load that drops or
    // mixes up any one field fails the equality checks against this set.
    model::ProgrammingData d;
    d.band = model::band_vhf;
    d.group_count = 2;
    // Group 1 holds records 1 to 20 and group 2 records 21 to 34. The entries past group_count
    // stay as they are and do not add channels.
    d.channels_per_group = {0, 20, 14, 12, 12, 12, 12, 12, 12, 12};
    d.emergency_group = 2;
    // Record 25 is the fifth channel of group 2 (20 + 5), so this emergency pair names a channel
    // that exists under the layout above.
    d.emergency_record = 25;
    d.common.dtmf = 1;
    d.common.ani_code = "123";
    d.common.tx_time_out_time = 2.5;
    d.record(1).rx_frequency = 150.0125;
    d.record(1).rx_tone_type = 2;
    d.record(1).rx_tone_code = 7;
    d.record(25).rx_frequency = 174.0;
    d.record(25).ani_emergency = 3;
    d.record(25).emergency_code = "911";
    // Record 34 is the last channel of the layout (20 + 14), so a load that stops short of the end
    // loses this name.
    d.record(34).alphabet = "XY";
    return d;
  }
};

TEST_F(LoadCommand, NoDataFileExist) {
  // A file without the .DAT ending does not count, so the folder still holds no data file.
  testing_support::put_file("notes.txt", "x");
  files::load_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("No data file exist"));
  // A second TestApp has an empty script of its own and runs in the same folder, so it shows that
  // the delete command meets the empty list with the same message.
  testing_support::TestApp again;
  files::delete_command(again.app);
  EXPECT_TRUE(again.term.ran_out());
  EXPECT_TRUE(again.term.shows("No data file exist"));
}

TEST_F(LoadCommand, TheListShowsTheDataFilesSortedByName) {
  testing_support::put_file("b.dat", "x");
  testing_support::put_file("A.DAT", "x");
  testing_support::put_file("c.txt", "x");
  // No key is scripted, so the list stays open when the script runs out. The picture is taken of
  // it as it is drawn then.
  files::load_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_EQ(term.picture(5, 29, 20, 51), R"(
+-+-----------------+-+
| | A.DAT          ^| |
| | b.dat          #| |
| |                .| |
| |                .| |
| |                .| |
+-|                .|-+
  |                .|
  |                .|
  |                .|
  |                .|
  |                .|
  |                v|
  +-----------------+
  |  <OK>  <Cancel> |
  +-----------------+
)");
}

// On a file system that tells case apart, test.dat and TEST.DAT are two files. Only one of the
// names may appear in the list and be loaded.
TEST_F(LoadCommand, ANameIsListedAndLoadedOnceWhateverItsCase) {
  const model::ProgrammingData saved = stored();
  testing_support::put_file("test.dat", files::data_file_bytes(model::ProgrammingData{}));
  testing_support::put_file("TEST.DAT", files::data_file_bytes(saved));
  // A hidden .tmp file is the kind that an interrupted save leaves behind. It must not appear in
  // the list.
  testing_support::put_file(".TEST.DAT.4242-0.tmp", "left by a killed save");
  // The single Enter picks the first entry, which is the only entry if the names are listed once.
  term.key(KeyName::enter);
  files::load_command(app);
  // TEST.DAT is the one that was picked, and it holds stored() rather than the defaults that
  // test.dat holds.
  EXPECT_EQ(app.state.file_name, "TEST.DAT");
  EXPECT_EQ(app.data, saved);

  // With no key scripted, the second app's list is still on screen when the script ends, so the
  // checks below read what it listed.
  testing_support::TestApp again;
  files::load_command(again.app);
  EXPECT_TRUE(again.term.ran_out());
  EXPECT_TRUE(again.term.shows("TEST.DAT"));
  EXPECT_FALSE(again.term.shows("test.dat"));
  EXPECT_FALSE(again.term.shows(".tmp"));
}

TEST_F(LoadCommand, LoadsTheChosenFile) {
  const model::ProgrammingData saved = stored();
  testing_support::put_file("A.DAT", files::data_file_bytes(model::ProgrammingData{}));
  testing_support::put_file("b.dat", files::data_file_bytes(saved));
  // The state before the load differs from the file in radio_model, in a programmed record 100 and
  // in the current group. Each of these must be replaced.
  app.data.radio_model = model::model_vr580;
  app.data.record(100).rx_frequency = 450.0;
  app.state.current_group = 2;
  // Down then Enter picks the second entry, b.dat, because A.DAT sorts first.
  term.key(KeyName::down).key(KeyName::enter);
  files::load_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("b.dat was loaded."));
  EXPECT_TRUE(term.shows("The data on screen before was kept in"));
  // A backup is made because the data on screen was changed and exists in no file.
  EXPECT_TRUE(term.shows("BACKUP/SCREEN-20260314-143200.DAT."));
  EXPECT_EQ(app.data, saved);
  EXPECT_EQ(app.state.file_name, "b.dat");
  EXPECT_EQ(app.state.data_source, "b.dat");
  // The loaded data counts as unchanged, because it matches the file it came from.
  EXPECT_FALSE(app::data_changed(app));
  // After the load, current_group is back at 1, even though it was 2 before.
  EXPECT_EQ(app.state.current_group, 1);
  // The refresh redraws the screen, so a "Loading" wait window left open would show here.
  app.ui.refresh();
  EXPECT_FALSE(term.shows("Loading"));
}

// Three data sets on disk, C01.DAT to C03.DAT, each unlike the others.
std::vector<model::ProgrammingData> put_three_files() {
  // Each set is written with data_file_bytes and stored under the names C01.DAT, C02.DAT and
  // C03.DAT.
  std::vector<model::ProgrammingData> sets;
  for (int n = 1; n <= 3; ++n) {
    model::ProgrammingData d;
    // Record 1 gets 451, 452 and 453 in turn, which is the only difference between the three sets.
    d.record(1).rx_frequency = 450.0 + n;
    const std::string bytes = files::data_file_bytes(d);
    testing_support::put_file("C0" + std::to_string(n) + ".DAT", bytes);
    // As loaded: the blank ANI code of new data is read as none.
    sets.push_back(files::read_data_file(bytes, {}).data);
  }
  return sets;
}

// Loads the file at `place` (1 the first) of the list.
void load_file(testing_support::TestApp& t, int place) {
  // Place 3 gives two Downs and then Enter. Place 1 gives Enter alone.
  for (int i = 1; i < place; ++i) t.term.key(KeyName::down);
  t.term.key(KeyName::enter);
  files::load_command(t.app);
}

// Unchanged data whose file still holds it is on disk anyway: loading one file after another
// keeps nothing and asks for no key more than the file and Enter.
TEST_F(LoadCommand, FilesLoadedOneAfterAnotherKeepNothing) {
  const std::vector<model::ProgrammingData> sets = put_three_files();
  for (int n = 1; n <= 3; ++n) {
    // Each call scripts only the keys that pick file n. A closing message that waited for a key
    // would read past that script.
    load_file(t, n);
    EXPECT_FALSE(term.ran_out()) << n;  // no message waits
    EXPECT_EQ(app.data, sets[n - 1]) << n;
  }
  app.ui.refresh();
  EXPECT_FALSE(term.shows("was loaded")) << "no message stays";
  // Not even the BACKUP folder is created when nothing needs keeping.
  EXPECT_FALSE(std::filesystem::exists("BACKUP"));
}

// The data on screen is kept, and the closing message says so, when it exists nowhere else:
// changed since it was loaded, or its file deleted or written anew since.
TEST_F(LoadCommand, TheDataOnScreenIsKeptWhenItExistsNowhereElse) {
  // Each case makes the data on screen the only copy in a different way, after C01.DAT has been
  // loaded.
  struct Case {
    const char* what;
    std::function<void(testing_support::TestApp&)> after_loading_c01;
    int c03_place;  // in the list then
  };
  // In "deleted", C01.DAT is gone from the list, so C03.DAT moves up from place 3 to place 2.
  const std::vector<Case> cases = {
      {"changed",
       [](testing_support::TestApp& one) { one.app.data.record(2).rx_frequency = 440.0; }, 3},
      {"deleted",
       [](testing_support::TestApp& one) {
         // C01.DAT heads the list, so the first Enter picks it for deletion and the second
         // confirms.
         one.term.key(KeyName::enter).key(KeyName::enter);  // C01.DAT, OK
         files::delete_command(one.app);
       },
       2},
      {"written anew",
       [](testing_support::TestApp&) {
         // C01.DAT now holds other data. The data on screen is unchanged, but its file no longer
         // matches it.
         model::ProgrammingData other;
         other.record(9).rx_frequency = 470.0;
         testing_support::put_file("C01.DAT", files::data_file_bytes(other));
       },
       3},
  };
  for (const Case& c : cases) {
    // Each case gets its own fresh folder, so the files and BACKUP of one case do not reach the
    // next.
    const testing_support::ScratchDirectory own;
    put_three_files();
    testing_support::TestApp one;
    load_file(one, 1);
    c.after_loading_c01(one);
    // The copy is taken after the case's step and before the second load. The backup must hold
    // exactly this data.
    const model::ProgrammingData on_screen = one.app.data;
    load_file(one, c.c03_place);
    EXPECT_TRUE(one.term.ran_out()) << c.what;  // the closing message waits
    EXPECT_TRUE(one.term.shows("C03.DAT was loaded.")) << c.what;
    EXPECT_TRUE(one.term.shows("The data on screen before was kept in")) << c.what;
    EXPECT_TRUE(one.term.shows("BACKUP/SCREEN-20260314-143200.DAT.")) << c.what;
    // Exactly one file is kept in BACKUP in every case.
    EXPECT_EQ(testing_support::directory_names_in("BACKUP"),
              std::vector<std::string>{"SCREEN-20260314-143200.DAT"})
        << c.what;
    // The kept file is byte for byte what the writer makes of the data on screen.
    EXPECT_EQ(testing_support::file_bytes("BACKUP/SCREEN-20260314-143200.DAT"),
              files::data_file_bytes(on_screen))
        << c.what;
  }
}

TEST_F(LoadCommand, ADataSetThatCannotBeKeptIsReplacedOnlyWhenTheUserSaysSo) {
  testing_support::put_file("A.DAT", files::data_file_bytes(stored()));
  // A plain file named BACKUP stands where the folder would go, so the data on screen cannot be
  // kept.
  testing_support::put_file("BACKUP", "a file where the folder would be");
  // Changing the data makes it need keeping before any load may replace it.
  app.data.record(7).rx_frequency = 440.0;
  const model::ProgrammingData before = app.data;
  // Enter picks A.DAT, and Esc answers the question that follows.
  term.key(KeyName::enter).key(KeyName::escape);  // A.DAT; Esc at the question: Cancel
  files::load_command(app);
  EXPECT_EQ(app.data, before);
  // data_source still reads "New data", so the refused load recorded nothing about A.DAT.
  EXPECT_EQ(app.state.data_source, "New data");
  // This time only Enter is scripted. The question is still open when the script runs out, and
  // without an answer the data stays.
  term.key(KeyName::enter);
  files::load_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("The data on screen could not be kept in BACKUP/:"));
  EXPECT_TRUE(term.shows("Replace it with A.DAT all the same ?"));
  EXPECT_EQ(app.data, before);
}

TEST_F(LoadCommand, AnotherRadiosFileChangesNothing) {
  std::string bytes = files::data_file_bytes(stored());
  // Overwriting the opening bytes of the file with another radio's name makes the loader refuse it
  // as data of another radio.
  bytes.replace(0, 7, "KV7700");
  testing_support::put_file("KV.DAT", bytes);
  // The change gives the screen's data a value that a wrongful load would overwrite.
  app.data.record(3).rx_frequency = 440.0;
  const model::ProgrammingData before = app.data;
  term.key(KeyName::enter);
  files::load_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("This is not data file of MDX4710 radio"));
  EXPECT_EQ(app.data, before);
}

TEST_F(LoadCommand, AVr580FileLoadsAsAVr580) {
  model::ProgrammingData vr = stored();
  // The radio_model and tx_low_power values written must come back unchanged.
  vr.radio_model = model::model_vr580;
  vr.record(1).tx_low_power = 2;
  testing_support::put_file("VR.DAT", files::data_file_bytes(vr));
  term.key(KeyName::enter);
  files::load_command(app);
  EXPECT_EQ(app.data, vr);
}

// A file the loader refuses is named with the line at fault and changes nothing.
struct Refusal {
  const char* name;
  const char* file;
  int line;              // the line of stored() that is replaced
  const char* written;   // by this
  const char* shown[2];  // the lines of the message before "Nothing was loaded."
};

// The parameterised fixture inherits LoadCommand, so each case can build on stored().
class RefusedLoad : public LoadCommand, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedLoad, ChangesNothing) {
  const Refusal& c = GetParam();
  // with_line writes stored() out and puts c.written in place of line c.line.
  testing_support::put_file(c.file, with_line(stored(), c.line, c.written));
  const model::ProgrammingData before = app.data;
  term.key(KeyName::enter);
  files::load_command(app);
  EXPECT_TRUE(term.ran_out());
  // A one-line message leaves the second entry of shown null, and a null entry is skipped.
  for (const char* line : c.shown) {
    if (line != nullptr) {
      EXPECT_TRUE(term.shows(line)) << line;
    }
  }
  EXPECT_TRUE(term.shows("Nothing was loaded."));
  EXPECT_EQ(app.data, before);
}

// Each case's name becomes the suffix of its test name, for example
// ChangesNothing/ImpossibleLayout.
INSTANTIATE_TEST_SUITE_P(LoadCommand, RefusedLoad,
                         ::testing::Values(Refusal{"ImpossibleLayout",
                                                   "BAD.DAT",
                                                   5,
                                                   " 12 ",  // twelve groups
                                                   {"BAD.DAT holds an impossible group layout",
                                                    nullptr}},
                                           Refusal{"BandOtherThanUhfOrVhf",
                                                   "BAND.DAT",
                                                   2,
                                                   " 3 ",
                                                   {"BAND.DAT: line 2 holds the band 3;",
                                                    "it must be 1 (UHF) or 2 (VHF)."}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadCommand, AnEmergencyChannelThatDoesNotExistIsDroppedAndTheUserIsTold) {
  // Group 2 is right, but record 250 is no channel: everything else loads.
  testing_support::put_file("EMERG.DAT", with_line(stored(), 4, " 250 "));
  term.key(KeyName::enter);
  files::load_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("EMERG.DAT names group 2, record 250 as its emergency channel."));
  EXPECT_TRUE(term.shows("The emergency channel it names does not exist;"));
  EXPECT_TRUE(term.shows("no channel is marked as emergency."));
  // Only the emergency pair and record 25's emergency fields are dropped: ani_emergency drops from
  // 3 to 1 and the code becomes empty. Everything else loads as written.
  model::ProgrammingData expected = stored();
  expected.emergency_group = 0;
  expected.emergency_record = 0;
  expected.record(25).ani_emergency = 1;
  expected.record(25).emergency_code = "";
  EXPECT_EQ(app.data, expected);
}

TEST_F(LoadCommand, AShortFileLoadsAndTheUserIsTold) {
  const model::ProgrammingData saved = stored();
  const std::string bytes = files::data_file_bytes(saved);
  // Only the first half of the bytes is written to the file.
  testing_support::put_file("SHORT.DAT", bytes.substr(0, bytes.size() / 2));
  term.key(KeyName::enter);
  files::load_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("SHORT.DAT ends early"));
  // The common settings and record 1 lie within the half that was kept, so they load as saved.
  EXPECT_EQ(app.data.common, saved.common);
  EXPECT_EQ(app.data.record(1), saved.record(1));
  // Record 34, which was given a name in the full data, is expected to be empty after the cut.
  EXPECT_TRUE(app.data.record(34).empty());
}

TEST_F(LoadCommand, CancelledListChangesNothing) {
  testing_support::put_file("A.DAT", files::data_file_bytes(stored()));
  const model::ProgrammingData before = app.data;
  // Esc closes the list before any file is picked.
  term.key(KeyName::escape);
  files::load_command(app);
  EXPECT_EQ(app.data, before);
  // file_name stays empty, so no name was recorded for a file that was never chosen.
  EXPECT_EQ(app.state.file_name, "");
}

// A file the user may not read, in a folder that takes no changes: neither command passes
// the failure in silence, and nothing changes.
TEST_F(LoadCommand, AFileThatCannotBeReadOrDeletedIsNamedWithTheReason) {
  // Mode 0 makes the file unreadable, and mode 0555 on the folder lets nothing in it be deleted.
  testing_support::put_file("A.DAT", files::data_file_bytes(stored()));
  ::chmod("A.DAT", 0);
  ::chmod(dir.path().c_str(), 0555);
  // Both commands run inside the lambda given to as_ordinary_user. Their checks are folded into
  // one bool, which that call must return as true.
  EXPECT_TRUE(testing_support::as_ordinary_user([] {
    testing_support::TestApp load;
    load.term.key(KeyName::enter);
    // Neither the data nor data_source may change when the read fails.
    const model::ProgrammingData before = load.app.data;
    files::load_command(load.app);
    const bool load_told = load.term.ran_out() &&  // the message waits
                           load.term.shows("Cannot load A.DAT:") &&
                           load.term.shows("Permission denied") && load.app.data == before &&
                           load.app.state.data_source == "New data";
    testing_support::TestApp erase;
    // Enter picks A.DAT, and Enter again confirms, so the delete is really attempted.
    erase.term.key(KeyName::enter).key(KeyName::enter);  // A.DAT, then OK
    files::delete_command(erase.app);
    return load_told && erase.term.ran_out() && erase.term.shows("Cannot delete A.DAT:") &&
           erase.term.shows("Permission denied");
  }));
  ::chmod(dir.path().c_str(), 0755);
  // With the folder writable again, A.DAT is still its only entry: the delete removed nothing, and
  // no backup was left.
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"A.DAT"});
}

TEST_F(LoadCommand, DeleteAsksFirst) {
  // The contents do not matter here, because no file is read.
  testing_support::put_file("A.DAT", "x");
  testing_support::put_file("B.DAT", "y");
  // Down then Enter picks B.DAT, and the script ends at the question.
  term.key(KeyName::down).key(KeyName::enter);
  files::delete_command(app);
  EXPECT_TRUE(term.ran_out());
  EXPECT_TRUE(term.shows("Do you really want to delete B.DAT ?"));

  testing_support::TestApp cancel;
  // Esc at the question keeps both files.
  cancel.term.key(KeyName::down).key(KeyName::enter).key(KeyName::escape);
  files::delete_command(cancel.app);
  EXPECT_EQ(testing_support::directory_names(), (std::vector<std::string>{"A.DAT", "B.DAT"}));

  testing_support::TestApp ok;
  // Enter at the question deletes B.DAT, while the data in memory stays as it was.
  ok.term.key(KeyName::down).key(KeyName::enter).key(KeyName::enter);
  const model::ProgrammingData before = ok.app.data;
  files::delete_command(ok.app);
  EXPECT_EQ(testing_support::directory_names(), std::vector<std::string>{"A.DAT"});
  EXPECT_EQ(ok.app.data, before);
}

}  // namespace
