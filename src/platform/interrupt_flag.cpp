// SPDX-License-Identifier: GPL-3.0-or-later
// The SIGINT handler of the command-line mode.
#include "platform/interrupt_flag.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace platform {

namespace {

// A signal handler can only reach static data. The process-wide state is this flag with the
// cleanup of the second Ctrl-C and, in ncurses_terminal.cpp, what the handlers need to give
// the terminal back; everything else lives in the App of a run. Lock-free atomics, so that
// the handler may set them and the transfer threads read them.
std::atomic<int> interrupted = 0;
std::atomic<void (*)()> cleanup = nullptr;
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<void (*)()>::is_always_lock_free);

extern "C" void on_interrupt(int) {
  if (interrupted == 0) {
    interrupted = 1;
    return;
  }
  // The second Ctrl-C ends the program as SIGINT does, after ending the line a progress bar
  // may have left open, so that the shell's prompt starts on a line of its own.
  if (void (*const put_back)() = cleanup.load()) put_back();
  const ssize_t written = ::write(STDERR_FILENO, "\n", 1);
  (void)written;
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
}

}  // namespace

void catch_interrupts() {
  interrupted = 0;
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
}

bool interrupt_requested() {
  return interrupted != 0;
}

void set_interrupt_cleanup(void (*put_back)()) {
  cleanup = put_back;
}

}  // namespace platform
