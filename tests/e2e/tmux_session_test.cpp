// The real program in a real terminal (tmux): it starts, shows the start-up box, takes Esc,
// Ctrl-X and Enter, ends, and leaves the terminal as it found it; it takes the bytes other
// terminals send for their keys whatever TERM says, refuses terminals it cannot drive, and
// with NO_COLOR sends no colour at all.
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

bool has_tmux() { return run("command -v tmux >/dev/null 2>&1"); }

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
  // `environment`: variables set for the program (VAR=value ...).
  explicit TmuxSession(const std::string& directory,
                       const std::string& environment = "LANG=C.UTF-8")
      : tmux_("tmux -L mdx-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++sessions_) +
              " ") {
    // The program is told of serial devices that do not exist, so that it never touches a
    // real port. After the program the shell prints its exit status and whether the terminal's
    // settings are those from before, then waits so that the pane can still be read.
    const std::string script = std::string("cd \"") + directory +
                               "\" && before=$(stty -g) && env " + environment + " \"" +
                               MDX_BINARY +
                               "\" --com1 /nonexistent/com1 --com2 /nonexistent/com2; echo "
                               "EXIT=$?; [ \"$(stty -g)\" = \"$before\" ] && "
                               "echo TTY=SAME || echo TTY=CHANGED; sleep 60";
    EXPECT_TRUE(run(tmux_ + "new-session -d -x 80 -y 25 -s e2e '" + script + "'"));
  }
  ~TmuxSession() { run(tmux_ + "kill-server 2>/dev/null"); }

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
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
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

// Home and End as tmux, screen, PuTTY (ESC[1~ ESC[4~) and rxvt (ESC[7~ ESC[8~) send them,
// under a TERM whose description names other sequences (xterm's are ESC O H and ESC O F).
TEST(EndToEnd, HomeAndEndInEveryEncodingReachTheChannelEditorAndTheFileList) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  for (const char* name : {"A.DAT", "B.DAT", "C.DAT"}) std::ofstream(dir.path() / name) << "x";
  TmuxSession tmux(dir.path().string(), "TERM=xterm LANG=C.UTF-8");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V", false)) << tmux.pane();

  tmux.keys("F8");
  ASSERT_TRUE(tmux.wait_for("GROUP 1")) << tmux.pane();
  tmux.keys("Enter");
  ASSERT_TRUE(tmux.wait_for("CHANNEL DATA")) << tmux.pane();
  struct {
    const char* bytes;
    const char* window;
  } const editor_keys[] = {{"1b 5b 34 7e", "Copy from CHANNEL"},
                           {"1b 5b 31 7e", "Go to channel"},
                           {"1b 5b 38 7e", "Copy from CHANNEL"},
                           {"1b 5b 37 7e", "Go to channel"}};
  for (const auto& k : editor_keys) {
    tmux.bytes(k.bytes);
    ASSERT_TRUE(tmux.wait_for(k.window)) << k.bytes << "\n" << tmux.pane();
    // A stray byte (a UTF-8 lead byte with nothing after it) must not swallow the Esc.
    tmux.bytes("f4");
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.wait_for(k.window, false)) << k.bytes << "\n" << tmux.pane();
  }
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("CHANNEL DATA", false)) << tmux.pane();
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("GROUP 1", false)) << tmux.pane();

  // File > Delete: the list box goes to its last and first file; the question names it.
  struct {
    const char* bytes;
    const char* name;
  } const list_keys[] = {{"1b 5b 34 7e", "C.DAT"},
                         {"1b 5b 31 7e", "A.DAT"},
                         {"1b 5b 46", "C.DAT"},
                         {"1b 5b 48", "A.DAT"}};
  for (const auto& k : list_keys) {
    tmux.keys("M-f");
    ASSERT_TRUE(tmux.wait_for("Delete")) << tmux.pane();
    tmux.keys("d");
    ASSERT_TRUE(tmux.wait_for("B.DAT")) << tmux.pane();
    if (std::string(k.name) == "A.DAT") tmux.bytes("1b 5b 34 7e");  // start from the last
    tmux.bytes(k.bytes);
    tmux.keys("Enter");
    const std::string question = std::string("Do you really want to delete ") + k.name + " ?";
    ASSERT_TRUE(tmux.wait_for(question)) << k.bytes << "\n" << tmux.pane();
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.wait_for(question, false)) << tmux.pane();
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "A.DAT"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "C.DAT"));
}

// With LANG=C a Latin-1 terminal sends e acute as the byte 0xE9: it is refused, and Esc after
// it still closes the window. The edit field shows the focus with the terminal's cursor.
TEST(EndToEnd, StrayByteInTheCLocaleThenEscClosesTheWindow) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  TmuxSession tmux(dir.path().string(), "TERM=screen LANG=C LC_ALL=C");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V")) << tmux.pane();
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("MDX4710U/V", false)) << tmux.pane();
  tmux.keys("M-g");
  ASSERT_TRUE(tmux.wait_for("Number Of Groups")) << tmux.pane();
  tmux.keys("Enter");
  ASSERT_TRUE(tmux.wait_for("Number of groups [1..9]")) << tmux.pane();
  // The cursor stands in the one-character field (row 9, column 52 of the screen).
  EXPECT_EQ(tmux.format("#{cursor_flag} #{cursor_y} #{cursor_x}"), "1 8 51\n");
  tmux.bytes("e9");
  tmux.keys("Escape");
  ASSERT_TRUE(tmux.wait_for("Number of groups [1..9]", false)) << tmux.pane();
  EXPECT_EQ(tmux.format("#{cursor_flag}"), "0\n");
  tmux.keys("C-x");
  ASSERT_TRUE(tmux.wait_for("Do you really want to go back to DOS ?")) << tmux.pane();
  tmux.keys("Enter");
  ASSERT_TRUE(tmux.wait_for("EXIT=0")) << tmux.pane();
  EXPECT_EQ(tmux.format("#{cursor_flag}"), "1\n");
}

// A terminal the program cannot drive is refused before anything is drawn: exit status 2 and
// one line that names the program once, the reason and what to set instead.
TEST(EndToEnd, TerminalsThatCannotBeDrivenAreRefused) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  struct {
    const char* environment;
    const char* message;
  } const cases[] = {
      {"TERM=dumb", "mdx4710: cannot drive TERM=dumb: it cannot move the cursor"},
      {"TERM=nosuch-terminal", "mdx4710: unknown terminal type TERM=nosuch-terminal"},
      {"-u TERM", "mdx4710: TERM is not set"},
  };
  for (const auto& c : cases) {
    testing_support::ScratchDirectory dir;
    TmuxSession tmux(dir.path().string(), c.environment);
    ASSERT_TRUE(tmux.wait_for("EXIT=")) << c.environment << "\n" << tmux.pane();
    const std::string pane = tmux.joined_pane();
    EXPECT_NE(pane.find("EXIT=2"), std::string::npos) << pane;
    EXPECT_NE(pane.find(c.message), std::string::npos) << pane;
    EXPECT_NE(pane.find("e.g. TERM=xterm-256color"), std::string::npos) << pane;
    EXPECT_EQ(pane.find("mdx4710: mdx4710"), std::string::npos) << pane;
    EXPECT_NE(pane.find("TTY=SAME"), std::string::npos) << pane;
  }
}

// DISPLAY.CFG asks for colour; NO_COLOR (even empty) overrides it: the program starts in
// monochrome and the terminal gets no colour.
TEST(EndToEnd, NoColorSendsNoColour) {
  if (!has_tmux()) GTEST_SKIP() << "tmux is missing";
  testing_support::ScratchDirectory dir;
  std::ofstream(dir.path() / "DISPLAY.CFG", std::ios::binary) << "-1 \r\n";
  {
    TmuxSession coloured(dir.path().string());
    ASSERT_TRUE(coloured.wait_for("<Color>")) << coloured.pane();
    EXPECT_TRUE(sets_colour(coloured.pane_with_colours()));
  }
  for (const char* setting : {"NO_COLOR=1", "NO_COLOR="}) {
    TmuxSession plain(dir.path().string(), std::string("LANG=C.UTF-8 ") + setting);
    ASSERT_TRUE(plain.wait_for("<Monochrome>")) << setting << "\n" << plain.pane();
    plain.keys("Tab");  // moves the focus: the screen is drawn again
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(sets_colour(plain.pane_with_colours())) << setting;
  }
}

}  // namespace
