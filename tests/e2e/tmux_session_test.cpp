// The real program in a real terminal (tmux): it starts, shows the start-up box, takes Esc,
// Ctrl-X and Enter, ends, and leaves the terminal as it found it; with NO_COLOR it sends no
// colour at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/scratch_directory.h"

namespace {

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

// Runs a command; true when it succeeded.
bool run(const std::string& command) {
  return std::system(command.c_str()) == 0;
}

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

class TmuxSession {
 public:
  // `environment`: variable settings for the program, such as "NO_COLOR=1".
  explicit TmuxSession(const std::string& directory, const std::string& environment = "")
      : tmux_("tmux -L mdx-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++sessions_) +
              " ") {
    // The program is told of serial devices that do not exist, so that it never touches a
    // real port. After the program the shell prints its exit status and whether the terminal's
    // settings are those from before, then waits so that the pane can still be read.
    const std::string script = std::string("cd \"") + directory +
                               "\" && before=$(stty -g) && LANG=C.UTF-8 " + environment + " \"" +
                               MDX_BINARY +
                               "\" --com1 /nonexistent/com1 --com2 /nonexistent/com2; echo "
                               "EXIT=$?; [ \"$(stty -g)\" = \"$before\" ] && "
                               "echo TTY=SAME || echo TTY=CHANGED; sleep 60";
    EXPECT_TRUE(run(tmux_ + "new-session -d -x 80 -y 25 -s e2e '" + script + "'"));
  }
  ~TmuxSession() { run(tmux_ + "kill-server 2>/dev/null"); }

  std::string pane() { return output_of(tmux_ + "capture-pane -p -t e2e"); }
  // The pane with its attributes and colours as escape sequences.
  std::string pane_with_colours() { return output_of(tmux_ + "capture-pane -p -e -t e2e"); }
  std::string format(const std::string& f) {
    return output_of(tmux_ + "display-message -p -t e2e '" + f + "'");
  }
  void keys(const std::string& k) { EXPECT_TRUE(run(tmux_ + "send-keys -t e2e " + k)); }

  // Waits until the pane shows `text` (or stops showing it), at most thirty seconds: the
  // machine may be busy.
  bool wait_for(const std::string& text, bool present = true) {
    for (int i = 0; i < 600; ++i) {
      if ((pane().find(text) != std::string::npos) == present) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  // Each session has a server of its own: a server that is still going away cannot take a
  // new session.
  static inline int sessions_ = 0;
  std::string tmux_;
};

TEST(EndToEnd, StartEscExitAndTheTerminalIsRestored) {
  if (!run("command -v tmux >/dev/null 2>&1")) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  TmuxSession tmux(dir.path().string());

  ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
  EXPECT_NE(tmux.pane().find("<Monochrome>"), std::string::npos);
  EXPECT_NE(tmux.pane().find("File"), std::string::npos);
  EXPECT_EQ(tmux.format("#{alternate_on} #{mouse_any_flag}"), "1 1\n");

  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V", false)) << tmux.pane();
  tmux.keys("C-x");
  ASSERT_TRUE(tmux.wait_for("Do you really want to go back to DOS ?")) << tmux.pane();
  tmux.keys("Enter");
  ASSERT_TRUE(tmux.wait_for("EXIT=")) << tmux.pane();

  const std::string pane = tmux.pane();
  EXPECT_NE(pane.find("EXIT=0"), std::string::npos) << pane;
  // The terminal's settings as before (cooked, echo, signal keys); the normal screen, the
  // cursor and no mouse reporting.
  EXPECT_NE(pane.find("TTY=SAME"), std::string::npos) << pane;
  EXPECT_EQ(tmux.format("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0\n");
  // Esc kept monochrome: nothing was written.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "DISPLAY.CFG"));
}

// DISPLAY.CFG asks for colour; NO_COLOR (even empty) overrides it: the program starts in
// monochrome and the terminal gets no colour.
TEST(EndToEnd, NoColorSendsNoColour) {
  if (!run("command -v tmux >/dev/null 2>&1")) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  std::ofstream(dir.path() / "DISPLAY.CFG", std::ios::binary) << "-1 \r\n";
  {
    TmuxSession coloured(dir.path().string());
    ASSERT_TRUE(coloured.wait_for("<Color>")) << coloured.pane();
    EXPECT_TRUE(sets_colour(coloured.pane_with_colours()));
  }
  for (const char* setting : {"NO_COLOR=1", "NO_COLOR="}) {
    TmuxSession plain(dir.path().string(), setting);
    ASSERT_TRUE(plain.wait_for("<Monochrome>")) << setting << "\n" << plain.pane();
    plain.keys("Tab");  // moves the focus: the screen is drawn again
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(sets_colour(plain.pane_with_colours())) << setting;
  }
}

}  // namespace
