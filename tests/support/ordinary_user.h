// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a check as an ordinary user would: when the tests run as root (as in CI), in a child
// process that gives up root first, since root passes every folder and file permission.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// True when `check` returned true. The child (as root) becomes user and group 65534
// ("nobody"), so the current folder must let others in for what the check needs.
inline bool as_ordinary_user(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  const pid_t child = ::fork();
  if (child == 0) {
    const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
