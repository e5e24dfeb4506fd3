// SPDX-License-Identifier: GPL-3.0-or-later
// The signal handler that runs the last steps and then lets the signal end the program.
#include "platform/ending_signals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace platform {

namespace {

// A signal handler can reach only static data; it is changed with the signals blocked.
std::array<LastStep, 4> steps{};
volatile std::sig_atomic_t step_count = 0;

extern "C" void run_last_steps(int sig) {
  for (int i = 0; i < step_count; ++i) steps[static_cast<std::size_t>(i)](sig);
  // Default action, delivered when the handler returns and the signal is no longer blocked;
  // a crash signal comes back from the faulting instruction.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void set_handlers(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // No other signal interrupts the last steps.
  sigfillset(&action.sa_mask);
  for (const int sig : ending_signals()) sigaction(sig, &action, nullptr);
}

// Runs `change` with every signal blocked, so that the handler never sees a half-made list.
template <typename Change>
void with_signals_blocked(Change change) {
  const SignalsBlocked blocked;
  change();
}

// Puts `step` at `position` of the list, the later ones moving up.
void insert_step(LastStep step, int position) {
  with_signals_blocked([&] {
    if (step_count == 0) set_handlers(run_last_steps);
    const int count = step_count;
    if (count == static_cast<int>(steps.size())) return;
    for (int i = count; i > position; --i)
      steps[static_cast<std::size_t>(i)] = steps[static_cast<std::size_t>(i - 1)];
    steps[static_cast<std::size_t>(position)] = step;
    step_count = count + 1;
  });
}

}  // namespace

SignalsBlocked::SignalsBlocked() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old_);
}

SignalsBlocked::~SignalsBlocked() {
  sigprocmask(SIG_SETMASK, &old_, nullptr);
}

std::vector<int> write_signals() {
  return {SIGPIPE, SIGXFSZ};
}

void ignore_write_signals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (const int sig : write_signals()) sigaction(sig, &ignore, nullptr);
}

std::vector<int> ending_signals() {
  std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                              SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGALRM,
                              SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL, SIGSYS};
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
  return signals;
}

void add_last_step(LastStep step) {
  insert_step(step, step_count);
}

void add_first_step(LastStep step) {
  insert_step(step, 0);
}

void remove_last_step(LastStep step) {
  with_signals_blocked([&] {
    int kept = 0;
    for (int i = 0; i < step_count; ++i)
      if (steps[static_cast<std::size_t>(i)] != step)
        steps[static_cast<std::size_t>(kept++)] = steps[static_cast<std::size_t>(i)];
    step_count = kept;
    if (kept == 0) set_handlers(SIG_DFL);
  });
}

}  // namespace platform
