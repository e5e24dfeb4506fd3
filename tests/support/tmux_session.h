// SPDX-License-Identifier: GPL-3.0-or-later
// The real program (MDX_BINARY) in a tmux pane of 80x25 for end-to-end tests: started in a
// folder by a small shell script, driven by keys, read back with capture-pane. Each session
// has a tmux server of its own, ended with the session.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "files/data_file_writer.h"
#include "model/programming_data.h"
#include "support/directory_files.h"

namespace testing_support {

// Runs a command and gives its standard output.
inline std::string output_of(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer;
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// Runs a command; true when it succeeded.
inline bool run(const std::string& command) {
  return std::system(command.c_str()) == 0;
}

inline bool has_tmux() {
  return run("command -v tmux >/dev/null 2>&1");
}

// How the program is started: shell lines before it (a limit, a PATH), its arguments and the
// variables of its environment (as `env` takes them: VAR=value, -u VAR).
struct Launch {
  std::string before;
  // Serial devices that do not exist, so that the program never touches a real port.
  std::string arguments = "--com1 /nonexistent/com1 --com2 /nonexistent/com2";
  std::string environment = "LANG=C.UTF-8";
};

// The usual start with other variables (VAR=value ..., -u VAR).
inline Launch with_environment(const std::string& environment) {
  Launch launch;
  launch.environment = environment;
  return launch;
}

class TmuxSession {
 public:
  explicit TmuxSession(const std::string& directory, const Launch& launch = {})
      : tmux_("tmux -L mdx-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++sessions_) +
              " "),
        directory_(directory) {
    // The program leaves its process number in mdx.pid. After it, the shell prints its exit
    // status and whether the terminal's settings are those from before, then waits so that
    // the pane can still be read.
    put_file(directory + "/run.sh",
             "cd \"" + directory + "\" || exit 1\nbefore=$(stty -g)\n" + launch.before + "\nenv " +
                 launch.environment + " sh -c 'echo $$ > mdx.pid; exec \"$0\" \"$@\"' \"" +
                 MDX_BINARY + "\" " + launch.arguments +
                 "\necho EXIT=$?\n[ \"$(stty -g)\" = \"$before\" ] && echo TTY=SAME || echo "
                 "TTY=CHANGED\nsleep 60\n");
    EXPECT_TRUE(run(tmux_ + "new-session -d -x 80 -y 25 -s e2e 'sh \"" + directory + "/run.sh\"'"));
  }
  ~TmuxSession() { close(); }
  // The terminal closes under the program, as when an SSH connection drops.
  void close() { run(tmux_ + "kill-server 2>/dev/null"); }

  // The terminal takes another size, as when its window is dragged.
  void resize(int columns, int lines) {
    EXPECT_TRUE(run(tmux_ + "resize-window -t e2e -x " + std::to_string(columns) + " -y " +
                    std::to_string(lines)));
  }
  std::string pane() { return output_of(tmux_ + "capture-pane -p -t e2e"); }
  // The pane with lines the terminal wrapped joined again.
  std::string joined_pane() { return output_of(tmux_ + "capture-pane -p -J -t e2e"); }
  std::string format(const std::string& f) {
    return output_of(tmux_ + "display-message -p -t e2e '" + f + "'");
  }
  void keys(const std::string& k) { EXPECT_TRUE(run(tmux_ + "send-keys -t e2e " + k)); }
  // Bytes as a terminal sends them, in hex ("1b 5b 31 7e").
  void bytes(const std::string& hex) { keys("-H " + hex); }
  // The pane with its attributes and colours as escape sequences.
  std::string pane_with_colours() { return output_of(tmux_ + "capture-pane -p -e -t e2e"); }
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

  // Waits until the program has ended and the shell has printed both its lines, the exit
  // status and then the terminal check "TTY=SAME" (or "TTY=CHANGED"), at most thirty seconds:
  // on a busy machine the second line may come well after the first.
  bool wait_for_end() { return wait_for("\nTTY="); }

  // Past the start-up box (Esc keeps monochrome), the data file loaded with Load (F4): the
  // file list shows the data files of the folder and Enter takes the first.
  void start_with_file(const std::string& name) {
    ASSERT_TRUE(wait_for("MDX4710U/V")) << pane();
    keys("Escape");
    ASSERT_TRUE(wait_for("MDX4710U/V", false)) << pane();
    keys("F4");
    ASSERT_TRUE(wait_for(name)) << pane();
    keys("Enter");
    // Loaded: the list has gone and the bottom row names the file.
    ASSERT_TRUE(wait_for("\n " + name + "\n")) << pane();
  }

  // Ctrl-X and Enter end the program; its exit status and whether the terminal is as before.
  void quit() {
    keys("C-x");
    ASSERT_TRUE(wait_for("Do you really want to go back to DOS ?")) << pane();
    keys("Enter");
    ASSERT_TRUE(wait_for_end()) << pane();
    EXPECT_NE(pane().find("EXIT=0"), std::string::npos) << pane();
    EXPECT_NE(pane().find("TTY=SAME"), std::string::npos) << pane();
  }

 private:
  // Each session has a server of its own: a server that is still going away cannot take a
  // new session.
  static inline int sessions_ = 0;
  std::string tmux_;
  std::string directory_;
};

// `channels` UHF channels in two groups.
inline std::string data_file(int channels) {
  model::ProgrammingData data;
  data.group_count = 2;
  data.channels_per_group[1] = static_cast<std::int16_t>(channels / 2);
  data.channels_per_group[2] = static_cast<std::int16_t>(channels - channels / 2);
  for (int r = 1; r <= channels; ++r) {
    data.record(r).rx_frequency = 450.0 + 0.0125 * r;
    data.record(r).tx_frequency = 455.0 + 0.0125 * r;
  }
  return files::data_file_bytes(data);
}

}  // namespace testing_support
