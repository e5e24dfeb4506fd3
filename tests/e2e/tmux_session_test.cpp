// The real program in a real terminal (tmux): it starts, shows the start-up box, takes Esc,
// Ctrl-X and Enter, ends, and leaves the terminal as it found it, also when a signal ends it.
// It opens one serial device again and again, survives a file-size limit while saving and a
// print queue that hangs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "files/data_file_writer.h"
#include "shell/programming_data.h"
#include "support/directory_files.h"
#include "support/radio_sim_process.h"
#include "support/scratch_directory.h"

namespace {

using testing_support::file_bytes;
using testing_support::put_file;

// Runs a command and gives its standard output.
std::string output_of(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer;
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// How the program is started: shell lines before it (a limit, a PATH) and its arguments.
struct Launch {
  std::string before;
  // Serial devices that do not exist, so that the program never touches a real port.
  std::string arguments = "--com1 /nonexistent/com1 --com2 /nonexistent/com2";
};

// A tmux server of its own for each session: a server being ended does not take the next.
int sessions = 0;

class TmuxSession {
 public:
  explicit TmuxSession(const std::string& directory, const Launch& launch = {})
      : tmux_("tmux -L mdx-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++sessions) +
              " "),
        directory_(directory) {
    // The program leaves its process number in mdx.pid. After it, the shell prints its exit
    // status and whether the terminal's settings are those from before, then waits so that
    // the pane can still be read.
    put_file(directory + "/run.sh",
             "cd \"" + directory + "\" || exit 1\nbefore=$(stty -g)\n" + launch.before +
                 "\nLANG=C.UTF-8 sh -c 'echo $$ > mdx.pid; exec \"$0\" \"$@\"' \"" + MDX_BINARY +
                 "\" " + launch.arguments +
                 "\necho EXIT=$?\n[ \"$(stty -g)\" = \"$before\" ] && echo TTY=SAME || echo "
                 "TTY=CHANGED\nsleep 60\n");
    std::system(
        (tmux_ + "new-session -d -x 80 -y 25 -s e2e 'sh \"" + directory + "/run.sh\"'").c_str());
  }
  ~TmuxSession() { std::system((tmux_ + "kill-server 2>/dev/null").c_str()); }

  std::string pane() { return output_of(tmux_ + "capture-pane -p -t e2e"); }
  std::string format(const std::string& f) {
    return output_of(tmux_ + "display-message -p -t e2e '" + f + "'");
  }
  void keys(const std::string& k) { std::system((tmux_ + "send-keys -t e2e " + k).c_str()); }
  pid_t program() {
    return static_cast<pid_t>(std::atoi(file_bytes(directory_ + "/mdx.pid").c_str()));
  }

  // Waits until the pane shows `text` (or stops showing it), at most thirty seconds: the
  // machine may be busy.
  bool wait_for(const std::string& text, bool present = true) {
    for (int i = 0; i < 600; ++i) {
      if ((pane().find(text) != std::string::npos) == present) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Past the start-up box (Esc keeps monochrome), the data file loaded with Load (F4): the
  // file list shows the data files of the folder and Enter takes the first.
  void start_with_file(const std::string& name) {
    ASSERT_TRUE(wait_for("MDX4710U/V")) << pane();
    keys("Escape");
    ASSERT_TRUE(wait_for("MDX4710U/V", false)) << pane();
    keys("F4");
    ASSERT_TRUE(wait_for(name)) << pane();
    keys("Enter");
    ASSERT_TRUE(wait_for(name, false)) << pane();
  }

  // Ctrl-X and Enter end the program; its exit status and whether the terminal is as before.
  void quit() {
    keys("C-x");
    ASSERT_TRUE(wait_for("Do you really want to go back to DOS ?")) << pane();
    keys("Enter");
    ASSERT_TRUE(wait_for("EXIT=")) << pane();
    EXPECT_NE(pane().find("EXIT=0"), std::string::npos) << pane();
    EXPECT_NE(pane().find("TTY=SAME"), std::string::npos) << pane();
  }

 private:
  std::string tmux_;
  std::string directory_;
};

bool have_tmux() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

// `channels` UHF channels in two groups.
std::string data_file(int channels) {
  shell::ProgrammingData data;
  data.group_count = 2;
  data.channels_per_group[1] = static_cast<std::int16_t>(channels / 2);
  data.channels_per_group[2] = static_cast<std::int16_t>(channels - channels / 2);
  for (int r = 1; r <= channels; ++r) {
    data.record(r).rx_frequency = 450.0 + 0.0125 * r;
    data.record(r).tx_frequency = 455.0 + 0.0125 * r;
  }
  return files::data_file_bytes(data);
}

TEST(EndToEnd, StartEscExitAndTheTerminalIsRestored) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is missing";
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

// A signal that ends the program gives the terminal back first, whichever it is.
TEST(EndToEnd, ASignalThatEndsTheProgramRestoresTheTerminal) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is missing";
  for (const int sig : {SIGUSR1, SIGALRM, SIGQUIT, SIGPROF, SIGSEGV}) {
    testing_support::ScratchDirectory dir;
    TmuxSession tmux(dir.path().string());
    ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
    ASSERT_EQ(::kill(tmux.program(), sig), 0) << strsignal(sig);
    ASSERT_TRUE(tmux.wait_for("EXIT=")) << strsignal(sig) << "\n" << tmux.pane();
    EXPECT_NE(tmux.pane().find("EXIT=" + std::to_string(128 + sig)), std::string::npos)
        << strsignal(sig) << "\n"
        << tmux.pane();
    EXPECT_NE(tmux.pane().find("TTY=SAME"), std::string::npos) << strsignal(sig);
    EXPECT_EQ(tmux.format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0\n")
        << strsignal(sig);
  }
}

// Program (F6) cancelled at its prompt, and Program again on the same pseudo-terminal: the
// port opens anew and the prompt comes back.
TEST(EndToEnd, ProgramAgainOnTheSamePortAsksAgain) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is missing";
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
    }
    tmux.quit();
  }
  // Nothing was sent: the simulated radio has only the byte that ends its wait.
  sim.send_one_byte();
  EXPECT_NE(sim.finish().find("bytes: 1\n"), std::string::npos);
}

// With a file-size limit smaller than the data file, Save fails with the system's reason; the
// program goes on, the older file stays as it was and no temporary file is left.
TEST(EndToEnd, SavingPastTheFileSizeLimitKeepsTheOlderFile) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is missing";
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
  if (!have_tmux()) GTEST_SKIP() << "tmux is missing";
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
