// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue file: the name it takes beside older and newer rescues, the signals that write
// it (before the other last steps), the fall-back to the second folder, and which rescue the
// next start tells of.
#include "platform/rescue_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ending_signals.h"
#include "support/directory_files.h"
#include "support/ordinary_user.h"
#include "support/scoped_environment.h"
#include "support/scratch_directory.h"

namespace {

using testing_support::directory_names;
using testing_support::directory_names_in;
using testing_support::file_bytes;
using testing_support::put_file;

constexpr timespec start{1'773'498'720, 500'000'000};  // the run began here

// A file stamped `seconds` from the start (negative: before it).
void put_stamped(const std::string& path, const std::string& bytes, int seconds) {
  put_file(path, bytes);
  const timespec at{start.tv_sec + seconds, start.tv_nsec};
  const timespec times[2] = {at, at};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(RescueFile, NamesCountFromRescueDatToRescue9Dat) {
  EXPECT_EQ(platform::rescue_name(0), "RESCUE.DAT");
  EXPECT_EQ(platform::rescue_name(1), "RESCUE1.DAT");
  EXPECT_EQ(platform::rescue_name(9), "RESCUE9.DAT");
}

// A rescue takes the first name that is free or holds a file from before the run; a newer
// file (another run's rescue) is never replaced; with all ten names newer the folder cannot
// take it and nothing is left there.
TEST(RescueFile, TakesTheFirstNameThatIsFreeOrOlderThanTheStart) {
  struct Case {
    std::vector<int> present;  // the files there: stamped -60 (older) or +60 (newer)
    std::vector<int> ages;
    int written;
  };
  const std::vector<Case> cases = {
      {{}, {}, 0},
      {{0}, {-60}, 0},
      {{0}, {60}, 1},
      {{0, 1, 2}, {60, 60, -60}, 2},
      {{0, 2}, {60, 60}, 1},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {60, 60, 60, 60, 60, 60, 60, 60, 60, -1}, 9},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {60, 60, 60, 60, 60, 60, 60, 60, 60, 60}, -1},
      // Stamped in the very moment of the start: it may come from a run ended just now.
      {{0}, {0}, 1},
  };
  for (const Case& c : cases) {
    testing_support::ScratchDirectory dir;
    for (std::size_t i = 0; i < c.present.size(); ++i)
      put_stamped(platform::rescue_name(c.present[i]), "old", c.ages[i]);
    const std::vector<std::string> before = directory_names();
    const std::string bytes = "MDX4710\r\n 1 \r\n";
    const int written =
        platform::write_rescue(dir.path().c_str(), bytes.data(), bytes.size(), start);
    EXPECT_EQ(written, c.written) << c.present.size();
    if (written >= 0) {
      EXPECT_EQ(file_bytes(platform::rescue_name(written)), bytes);
      for (std::size_t i = 0; i < c.present.size(); ++i) {
        if (c.present[i] != written) {
          EXPECT_EQ(file_bytes(platform::rescue_name(c.present[i])), "old");
        }
      }
    } else {
      EXPECT_EQ(directory_names(), before);  // no temporary file left behind
    }
  }
}

// A folder whose disk cannot take the whole file (here past the file-size limit, as a full
// disk stops a write half-way) keeps nothing of it, and an older rescue there stays whole.
TEST(RescueFile, ADiskThatFillsUpKeepsTheOlderRescueAndNoPiece) {
  testing_support::ScratchDirectory dir;
  put_stamped("RESCUE.DAT", "old", -60);
  const std::string bytes(5000, 'x');
  struct sigaction ignore {};
  struct sigaction old_action {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &old_action), 0);  // as the program runs
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int written = platform::write_rescue(dir.path().c_str(), bytes.data(), bytes.size(), start);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old_action, nullptr);
  EXPECT_EQ(written, -1);
  EXPECT_EQ(file_bytes("RESCUE.DAT"), "old");
  EXPECT_EQ(directory_names(), std::vector<std::string>{"RESCUE.DAT"});
}

TEST(RescueFile, AFolderOrALinkUnderTheNameStays) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("RESCUE.DAT");
  put_stamped("OLD.DAT", "old", -60);
  std::filesystem::create_symlink("OLD.DAT", "RESCUE1.DAT");
  EXPECT_EQ(platform::write_rescue(dir.path().c_str(), "new", 3, start), 2);
  EXPECT_EQ(file_bytes("RESCUE2.DAT"), "new");
  EXPECT_EQ(file_bytes("OLD.DAT"), "old");
  EXPECT_EQ(directory_names(),
            (std::vector<std::string>{"OLD.DAT", "RESCUE.DAT", "RESCUE1.DAT", "RESCUE2.DAT"}));
}

int step_pipe = -1;

// A step added before the rescue file: it reports whether RESCUE.DAT is there already.
void report_rescue_there(int) {
  const char there = ::access("RESCUE.DAT", F_OK) == 0 ? 'y' : 'n';
  const ssize_t n = ::write(step_pipe, &there, 1);
  (void)n;
}

struct Ending {
  int signal = 0;           // what ended the child (0: it ended by itself)
  std::string step_report;  // what report_rescue_there saw
};

// A child that keeps `bytes` (none when empty) in a rescue file trying `folders` and is then
// ended by `sig`, as user nobody when `ordinary`.
Ending end_child(const std::vector<std::string>& folders, const std::string& bytes, int sig,
                 bool ordinary = false) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    step_pipe = fds[1];
    // Root passes every folder permission: it becomes nobody.
    if (ordinary && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    platform::add_last_step(report_rescue_there);
    platform::RescueFile rescue(folders, start);
    if (!bytes.empty()) rescue.keep(bytes);
    ::raise(sig);
    ::_exit(4);
  }
  ::close(fds[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  Ending ending;
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  char seen[4] = {};
  const ssize_t n = ::read(fds[0], seen, sizeof seen);
  ending.step_report.assign(seen, n > 0 ? static_cast<std::size_t>(n) : 0);
  ::close(fds[0]);
  return ending;
}

// SIGHUP (the terminal closed), SIGTERM and SIGQUIT write the rescue before the other last
// steps (the terminal given back) and then end the program as they would.
TEST(RescueFile, HangUpTermAndQuitWriteItBeforeTheOtherLastSteps) {
  for (const int sig : {SIGHUP, SIGTERM, SIGQUIT}) {
    testing_support::ScratchDirectory dir;
    const Ending ending = end_child({dir.path().string()}, "MDX4710\r\n", sig);
    EXPECT_EQ(ending.signal, sig) << strsignal(sig);
    EXPECT_EQ(ending.step_report, "y") << strsignal(sig);
    EXPECT_EQ(file_bytes("RESCUE.DAT"), "MDX4710\r\n") << strsignal(sig);
    EXPECT_EQ(directory_names(), std::vector<std::string>{"RESCUE.DAT"}) << strsignal(sig);
  }
}

TEST(RescueFile, OtherSignalsAndNoUnsavedChangesWriteNothing) {
  struct Case {
    int sig;
    std::string bytes;
  };
  for (const Case& c : {Case{SIGINT, "MDX4710\r\n"}, Case{SIGUSR1, "MDX4710\r\n"},
                        Case{SIGTERM, ""}, Case{SIGHUP, ""}}) {
    testing_support::ScratchDirectory dir;
    const Ending ending = end_child({dir.path().string()}, c.bytes, c.sig);
    EXPECT_EQ(ending.signal, c.sig) << strsignal(c.sig);
    EXPECT_EQ(ending.step_report, "n") << strsignal(c.sig);
    EXPECT_TRUE(directory_names().empty()) << strsignal(c.sig);
  }
}

// The working folder cannot take it: the rescue goes to the second folder ($HOME).
TEST(RescueFile, FallsBackToTheSecondFolder) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("work");
  std::filesystem::create_directory("home");
  for (int i = 0; i < platform::rescue_name_count; ++i)
    put_stamped("work/" + platform::rescue_name(i), "newer", 60);
  const Ending full = end_child({(dir.path() / "work").string(), (dir.path() / "home").string()},
                                "MDX4710\r\n", SIGHUP);
  EXPECT_EQ(full.signal, SIGHUP);
  EXPECT_EQ(file_bytes("home/RESCUE.DAT"), "MDX4710\r\n");
  EXPECT_EQ(file_bytes("home/RESCUE.DAT.from"), (dir.path() / "work").string() + "\n");
  EXPECT_EQ(directory_names_in("work").size(), 10u);
}

TEST(RescueFile, AReadOnlyWorkingFolderSendsItToTheSecondFolder) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("work");
  std::filesystem::create_directory("home");
  // Others (user nobody) may enter; only the second folder takes files.
  ::chmod(dir.path().c_str(), 0755);
  ::chmod("work", 0555);
  ::chmod("home", 0777);
  const Ending ending = end_child({(dir.path() / "work").string(), (dir.path() / "home").string()},
                                  "MDX4710\r\n", SIGTERM, true);
  EXPECT_EQ(ending.signal, SIGTERM);
  EXPECT_TRUE(directory_names_in("work").empty());
  EXPECT_EQ(file_bytes("home/RESCUE.DAT"), "MDX4710\r\n");
  // Beside it, the folder it came from.
  EXPECT_EQ(file_bytes("home/RESCUE.DAT.from"), (dir.path() / "work").string() + "\n");
  EXPECT_EQ(directory_names_in("home"),
            (std::vector<std::string>{"RESCUE.DAT", "RESCUE.DAT.from"}));
}

// The start tells of the newest rescue while nothing was saved beside it since.
TEST(RescueFile, TheStartTellsOfTheNewestRescueNewerThanEveryOtherDataFile) {
  struct File {
    std::string name;
    int age;
  };
  struct Case {
    std::vector<File> files;
    std::string told;  // "" for none
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{{"TEST.DAT", 0}}, ""},
      {{{"RESCUE.DAT", 10}}, "RESCUE.DAT"},
      {{{"TEST.DAT", 0}, {"RESCUE.DAT", 10}, {"NOTES.TXT", 20}}, "RESCUE.DAT"},
      {{{"RESCUE.DAT", 10}, {"TEST.DAT", 20}}, ""},
      {{{"RESCUE.DAT", 10}, {"RESCUE3.DAT", 30}, {"TEST.DAT", 20}}, "RESCUE3.DAT"},
      {{{"rescue1.dat", 10}}, "rescue1.dat"},
  };
  for (const Case& c : cases) {
    testing_support::ScratchDirectory dir;
    for (const File& f : c.files) put_stamped(f.name, "x", f.age);
    const std::optional<platform::RescueNote> note = platform::unsaved_rescue(".");
    EXPECT_EQ(note ? note->path : "", c.told);
    if (note) {
      EXPECT_TRUE(note->in_working_folder);
      EXPECT_EQ(note->modified, start.tv_sec + 10 + (c.told == "RESCUE3.DAT" ? 20 : 0));
    }
  }
}

// A run in a folder that takes no file leaves its rescue in $HOME, and a start in that folder
// tells of it whatever the folder's state now, until a data file is saved there or the rescue
// is loaded; a start in another folder does not.
TEST(RescueFile, TheStartInTheFolderItCameFromTellsOfTheRescueInHome) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("work");
  std::filesystem::create_directory("other");
  std::filesystem::create_directory("home");
  ::chmod(dir.path().c_str(), 0755);
  ::chmod("work", 0555);
  ::chmod("home", 0777);
  const std::string home = (dir.path() / "home").string();
  const testing_support::ScopedEnvironment home_here("HOME", home);
  const Ending ending =
      end_child({(dir.path() / "work").string(), home}, "MDX4710\r\n", SIGTERM, true);
  ASSERT_EQ(ending.signal, SIGTERM);
  const auto told_in = [&](const std::string& folder) {
    std::filesystem::current_path(dir.path() / folder);
    const std::optional<platform::RescueNote> note = platform::rescue_to_report();
    std::filesystem::current_path(dir.path());
    return note ? note->path + (note->in_working_folder ? "" : " away") : "";
  };
  EXPECT_TRUE(testing_support::as_ordinary_user([&] {
    return told_in("work") == home + "/RESCUE.DAT away";  // as it was, read-only
  }));
  ::chmod("work", 0755);
  EXPECT_EQ(told_in("work"), home + "/RESCUE.DAT away");  // it takes files now
  EXPECT_EQ(told_in("other"), "");
  put_file("other/TEST.DAT", "x");  // saved elsewhere
  EXPECT_EQ(told_in("work"), home + "/RESCUE.DAT away");

  // Loaded (in $HOME): no more.
  platform::forget_rescue_origin(home + "/RESCUE.DAT");
  EXPECT_EQ(told_in("work"), "");
  EXPECT_EQ(directory_names_in("home"), std::vector<std::string>{"RESCUE.DAT"});

  // Saved in the folder since: no more.
  put_file("home/RESCUE.DAT.from", (dir.path() / "work").string() + "\n");
  EXPECT_EQ(told_in("work"), home + "/RESCUE.DAT away");
  put_file("work/TEST.DAT", "x");
  EXPECT_EQ(told_in("work"), "");
}

// Leaving the program on purpose writes the rescue as a signal would and says where it went
// (in the working folder by its name alone); it is then forgotten, so that a signal after it
// writes no second one.
TEST(RescueFile, WrittenNowItIsNamedAndForgotten) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("full");
  std::filesystem::create_directory("home");
  for (int i = 0; i < platform::rescue_name_count; ++i)
    put_stamped("full/" + platform::rescue_name(i), "newer", 60);
  const std::string here = dir.path().string();
  const std::string home = (dir.path() / "home").string();
  struct Case {
    std::vector<std::string> folders;
    std::string told;  // as the note names it
    std::string file;  // from here
  };
  for (const Case& c : {Case{{here, home}, "RESCUE.DAT", "RESCUE.DAT"},
                        Case{{here + "/full", home}, home + "/RESCUE.DAT", "home/RESCUE.DAT"}}) {
    platform::RescueFile rescue(c.folders, start);
    rescue.keep("MDX4710\r\n");
    const std::optional<platform::RescueNote> note = rescue.write_now();
    ASSERT_TRUE(note) << c.told;
    EXPECT_EQ(note->path, c.told);
    EXPECT_EQ(note->in_working_folder, c.file == c.told);
    EXPECT_EQ(file_bytes(c.file), "MDX4710\r\n");
    EXPECT_FALSE(rescue.write_now());
    // A rescue away from the working folder says where it came from.
    EXPECT_EQ(std::filesystem::exists(c.file + ".from"), !note->in_working_folder);
    std::filesystem::remove(c.file);
    std::filesystem::remove(c.file + ".from");
  }
  platform::RescueFile nothing({here, home}, start);
  EXPECT_FALSE(nothing.write_now());
  EXPECT_EQ(directory_names(), (std::vector<std::string>{"full", "home"}));
  EXPECT_TRUE(directory_names_in("home").empty());
}

// An origin file older than its rescue is left from another one: the rescue (written since
// by a run in $HOME, or saved over) is not told of elsewhere.
TEST(RescueFile, AnOriginFileOlderThanItsRescueTellsNothing) {
  testing_support::ScratchDirectory dir;
  std::filesystem::create_directory("work");
  std::filesystem::create_directory("home");
  const testing_support::ScopedEnvironment home_here("HOME", (dir.path() / "home").string());
  put_stamped("home/RESCUE.DAT.from", (dir.path() / "work").string() + "\n", -60);
  put_stamped("home/RESCUE.DAT", "x", 0);
  std::filesystem::current_path("work");
  EXPECT_FALSE(platform::rescue_to_report());
  std::filesystem::current_path("..");
  put_stamped("home/RESCUE.DAT.from", (dir.path() / "work").string() + "\n", 0);
  std::filesystem::current_path("work");
  EXPECT_TRUE(platform::rescue_to_report());
  std::filesystem::current_path("..");
}

}  // namespace
