// SPDX-License-Identifier: GPL-3.0-or-later
// The real terminal on a pseudo-terminal that closes under the program.
#include "platform/ncurses_terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace platform {
namespace {

// A terminal that closes while the program waits for a key and for something that never comes
// (a print queue that takes nothing) is a hang-up: the program ends by SIGHUP, after its last
// steps, instead of looking at the closed terminal again and again. The terminal is not the
// controlling one, so that no SIGHUP comes from the system: the program meets only the
// terminal that is gone, as when its session leader does not pass the signal on.
TEST(NcursesTerminal, AWaitOnATerminalThatClosesEndsAsAHangUp) {
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  int opened[2];
  int never[2];
  ASSERT_EQ(::pipe(opened), 0);
  ASSERT_EQ(::pipe(never), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(master);
    ::close(opened[0]);
    if (::dup2(slave, STDIN_FILENO) < 0 || ::dup2(slave, STDOUT_FILENO) < 0) ::_exit(10);
    ::setenv("TERM", "xterm", 1);
    Result<std::unique_ptr<NcursesTerminal>> terminal = NcursesTerminal::open(false);
    if (!terminal) ::_exit(11);
    if (::write(opened[1], "o", 1) != 1) ::_exit(12);
    for (;;)
      if (terminal.value()->wait_for_event(WakeUp{never[0], false, -1}))
        terminal.value()->next_event(0);
  }
  ::close(slave);
  ::close(opened[1]);
  // What the terminal shows is read until the program has taken it over; then it closes.
  char shown[4096];
  for (;;) {
    pollfd p[2] = {{opened[0], POLLIN, 0}, {master, POLLIN, 0}};
    ASSERT_GT(::poll(p, 2, 30000), 0);
    if (p[0].revents != 0) break;
    ASSERT_GT(::read(master, shown, sizeof shown), 0);
  }
  ::close(master);
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 600 && ended == 0; ++i) {
    ended = ::waitpid(child, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  ::close(opened[0]);
  ::close(never[0]);
  ::close(never[1]);
  ASSERT_EQ(ended, child) << "the program still looks at the closed terminal";
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

// On a terminal too small for the program (70x20) the size message shows, broken to its
// width, and keys are not for the program: a look with a time limit (a transfer looking for
// Esc) drops Ctrl-X, and a wait for the user turns it into the wish to leave.
TEST(NcursesTerminal, CtrlXOnTheSizeMessageLeavesWhereTheProgramWaitsForTheUser) {
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_row = 20;
  size.ws_col = 70;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(master);
    ::close(report[0]);
    if (::dup2(slave, STDIN_FILENO) < 0 || ::dup2(slave, STDOUT_FILENO) < 0) ::_exit(10);
    ::setenv("TERM", "xterm", 1);
    Result<std::unique_ptr<NcursesTerminal>> terminal = NcursesTerminal::open(false);
    if (!terminal) ::_exit(11);
    // "o": open; then the kind of what a look at a key waiting and a wait brought.
    char seen[3] = {'o', 0, 0};
    if (::write(report[1], seen, 1) != 1) ::_exit(12);
    if (!terminal.value()->wait_for_event(WakeUp{})) ::_exit(13);
    seen[1] = static_cast<char>('0' + static_cast<int>(terminal.value()->next_event(0).kind));
    if (::write(report[1], seen + 1, 1) != 1) ::_exit(12);
    seen[2] = static_cast<char>('0' + static_cast<int>(terminal.value()->next_event(-1).kind));
    if (::write(report[1], seen + 2, 1) != 1) ::_exit(12);
    ::_exit(0);
  }
  ::close(slave);
  ::close(report[1]);
  std::string shown;
  std::string reported;
  auto read_until = [&](std::size_t count) {
    while (reported.size() < count) {
      pollfd p[2] = {{report[0], POLLIN, 0}, {master, POLLIN, 0}};
      if (::poll(p, 2, 30000) <= 0) return false;
      char buffer[4096];
      if (p[1].revents & POLLIN) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0) shown.append(buffer, static_cast<std::size_t>(n));
      }
      if (p[0].revents & POLLIN) {
        const ssize_t n = ::read(report[0], buffer, 1);
        if (n <= 0) return false;
        reported.append(buffer, 1);
      }
    }
    return true;
  };
  ASSERT_TRUE(read_until(1));
  ASSERT_EQ(::write(master, "\x18", 1), 1);  // Ctrl-X while the program only looks
  ASSERT_TRUE(read_until(2));
  ASSERT_EQ(::write(master, "a\x18", 2), 2);  // a key, then Ctrl-X while it waits
  ASSERT_TRUE(read_until(3));
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(master);
  ::close(report[0]);
  EXPECT_EQ(reported[1], '0' + static_cast<int>(Event::Kind::none));
  EXPECT_EQ(reported[2], '0' + static_cast<int>(Event::Kind::leave));
  EXPECT_NE(shown.find("needs at least 80x24, now 70x20"), std::string::npos) << shown;
  EXPECT_NE(shown.find("make the window larger, or press Ctrl-X to leave"), std::string::npos)
      << shown;
}

}  // namespace
}  // namespace platform
