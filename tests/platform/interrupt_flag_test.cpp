// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-C on the command line: the first one raises the flag, the second ends the program as
// SIGINT does, after ending the progress line it may have left open.
#include "platform/interrupt_flag.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace platform {
namespace {

TEST(InterruptFlag, TheSecondCtrlCEndsTheProgressLineThenTheProgram) {
  int to_parent[2];
  ASSERT_EQ(pipe(to_parent), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(to_parent[1], STDERR_FILENO);
    catch_interrupts();
    std::raise(SIGINT);
    if (!interrupt_requested()) _exit(3);
    const ssize_t n = write(STDERR_FILENO, "\r[####----]", 11);  // a progress line, still open
    (void)n;
    std::raise(SIGINT);
    _exit(4);
  }
  close(to_parent[1]);
  std::string written;
  char buffer[64];
  for (ssize_t n; (n = read(to_parent[0], buffer, sizeof buffer)) > 0;)
    written.append(buffer, static_cast<std::size_t>(n));
  close(to_parent[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_EQ(written, "\r[####----]\n");
}

}  // namespace
}  // namespace platform
