// SPDX-License-Identifier: GPL-3.0-or-later
// Signals and the end of the program: a write never ends it, and every signal that does runs
// the last steps first and then ends the program as that signal would.
#include "platform/ending_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "support/scratch_directory.h"

namespace platform {
namespace {

int step_pipe = -1;  // where the child's last step reports

void report_step(int sig) {
  const char text[] = {'s', static_cast<char>(sig)};
  const ssize_t n = write(step_pipe, text, sizeof text);
  (void)n;
}

void second_step(int) {
  const ssize_t n = write(step_pipe, "2", 1);
  (void)n;
}

TEST(EndingSignals, EverySignalThatEndsTheProgramRunsTheLastStepsFirst) {
  const std::vector<int> caught = ending_signals();
  // Those that end a process by default; SIGKILL and SIGSTOP cannot be caught, and the write
  // signals are ignored instead.
  for (const int sig :
       {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP,  SIGABRT,      SIGBUS,    SIGFPE,
        SIGUSR1, SIGSEGV, SIGUSR2,   SIGALRM, SIGTERM,  SIGXCPU,      SIGVTALRM, SIGPROF,
        SIGPOLL, SIGSYS,  SIGSTKFLT, SIGPWR,  SIGRTMIN, SIGRTMIN + 1, SIGRTMAX})
    EXPECT_NE(std::find(caught.begin(), caught.end(), sig), caught.end()) << strsignal(sig);
  for (const int sig : {SIGPIPE, SIGXFSZ, SIGCHLD, SIGWINCH, SIGCONT, SIGTSTP, SIGURG})
    EXPECT_EQ(std::find(caught.begin(), caught.end(), sig), caught.end()) << strsignal(sig);

  for (const int sig : caught) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      step_pipe = fds[1];
      add_last_step(report_step);
      add_last_step(second_step);
      // A step taken away again is not run.
      add_last_step(second_step);
      remove_last_step(second_step);
      add_last_step(second_step);
      const ssize_t n = write(fds[1], "r", 1);  // ready
      (void)n;
      for (;;) pause();
    }
    close(fds[1]);
    char ready = 0;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);
    kill(child, sig);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << strsignal(sig);
    EXPECT_EQ(WTERMSIG(status), sig) << strsignal(sig);
    char steps[8] = {};
    const ssize_t got = read(fds[0], steps, sizeof steps);
    EXPECT_EQ(std::string(steps, got > 0 ? static_cast<std::size_t>(got) : 0),
              std::string({'s', static_cast<char>(sig), '2'}))
        << strsignal(sig);
    close(fds[0]);
  }
}

TEST(EndingSignals, WithoutStepsTheDefaultActionsComeBack) {
  add_last_step(report_step);
  remove_last_step(report_step);
  for (const int sig : ending_signals()) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << strsignal(sig);
  }
}

// A write into a closed pipe or past the file-size limit fails with an error to report.
TEST(EndingSignals, WritesFailInsteadOfEndingTheProgram) {
  testing_support::ScratchDirectory dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ignore_write_signals();
    int fds[2];
    if (pipe(fds) != 0) _exit(10);
    close(fds[0]);
    if (write(fds[1], "x", 1) != -1 || errno != EPIPE) _exit(11);
    const rlimit limit{8192, 8192};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(12);
    const int fd = open("big", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    for (int i = 0; i < 2; ++i)
      if (write(fd, block.data(), block.size()) != 4096) _exit(13);
    if (write(fd, block.data(), block.size()) != -1 || errno != EFBIG) _exit(14);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace platform
