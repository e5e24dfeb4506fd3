// SPDX-License-Identifier: GPL-3.0-or-later
// A printer driven to the end of its listing without a keyboard, for tests that need what a
// printer file or a stand-in `lp` received.
#pragma once

#include <poll.h>

#include "platform/printer.h"

namespace testing_support {

// Ends the listing and waits until the printer has taken it all: true when the job is
// complete, false when the printer failed.
inline bool print_to_end(platform::Printer& printer) {
  printer.end_of_listing();
  for (;;) {
    const platform::Result<platform::PrintProgress> progress = printer.go_on();
    if (!progress) return false;
    if (progress.value() == platform::PrintProgress::taken) return true;
    const platform::WakeUp w = printer.wake_up();
    pollfd p{w.fd, static_cast<short>(w.writable ? POLLOUT : POLLIN), 0};
    poll(&p, w.fd >= 0 ? 1 : 0, w.after_ms);
  }
}

}  // namespace testing_support
