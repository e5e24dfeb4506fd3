// SPDX-License-Identifier: GPL-3.0-or-later
// The SIGINT handler of the command-line mode.
#include "platform/interrupt_flag.h"

#include <csignal>

namespace platform {

namespace {

// A signal handler can only reach static data. The process-wide state is this flag and, in
// ncurses_terminal.cpp, what the handlers need to give the terminal back; everything else
// lives in the App of a run.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void on_interrupt(int) {
  interrupted = 1;
}

}  // namespace

void catch_interrupts() {
  interrupted = 0;
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
}

bool interrupt_requested() {
  return interrupted != 0;
}

}  // namespace platform
