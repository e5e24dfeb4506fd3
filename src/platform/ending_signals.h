// SPDX-License-Identifier: GPL-3.0-or-later
// Signals that would end the program. Writes never end it: SIGPIPE and SIGXFSZ are ignored,
// so that a write to a closed pipe or past the file-size limit fails with an error the caller
// reports. Every other signal whose default action ends the program first runs the last
// steps registered here (giving the terminal back), then ends the program as it would have.
#pragma once

#include <signal.h>

#include <vector>

namespace platform {

// For the whole run; programs started later get the default actions back (posix_spawn with
// POSIX_SPAWN_SETSIGDEF and write_signals()).
void ignore_write_signals();
// SIGPIPE and SIGXFSZ.
std::vector<int> write_signals();

// The catchable signals whose default action ends the process: SIGHUP, SIGINT, SIGQUIT,
// SIGTERM, SIGUSR1, SIGALRM, the crash signals, the real-time signals and the rest.
std::vector<int> ending_signals();

// A last step, run inside a signal handler: it may only do async-signal-safe things (write,
// tcsetattr; no allocation, no locks). It is told which signal ends the program.
using LastStep = void (*)(int signal);

// Catches the ending signals and runs `step` when one arrives, after the steps added before
// it. At most four steps at a time.
void add_last_step(LastStep step);
// Runs `step` before every step added so far (the rescue file is written while the terminal
// is still as the program left it). At most four steps at a time.
void add_first_step(LastStep step);
// No longer runs `step`; with no step left, the ending signals get their default action back.
void remove_last_step(LastStep step);

// Every signal blocked for its lifetime: what a last step reads is changed under it, so that
// the step never sees it half made.
class SignalsBlocked {
 public:
  SignalsBlocked();
  ~SignalsBlocked();
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t old_{};
};

}  // namespace platform
