// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-C in the command-line mode: the signal handler only raises a flag, and the transfers
// look at it between frames so that they stop cleanly and say how far they got.
#pragma once

namespace platform {

// Installs the SIGINT handler. The first Ctrl-C raises the flag; a second one writes a new
// line on standard error (the end of a progress line) and ends the program as SIGINT does,
// for a transfer that no longer answers.
// Blocking calls are not restarted: a prompt waiting for Enter returns at once.
void catch_interrupts();
// Whether Ctrl-C was pressed; may be asked from any thread.
bool interrupt_requested();
// A function the second Ctrl-C calls before it ends the program, to put back what must not
// outlive it (the terminal's settings); it may call only async-signal-safe functions.
// nullptr for none.
void set_interrupt_cleanup(void (*cleanup)());

}  // namespace platform
