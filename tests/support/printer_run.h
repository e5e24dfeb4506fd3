// SPDX-License-Identifier: GPL-3.0-or-later
// A printer driven to the end of its listing without a keyboard, for tests that need what a
// printer file or a stand-in `lp` received.
#pragma once

#include "platform/printer.h"

namespace testing_support {

// Ends the listing and waits until the printer has taken it all, as the command line does:
// true when the job is complete, false when the printer failed.
inline bool print_to_end(platform::Printer& printer) {
  printer.end_of_listing();
  return platform::wait_until_taken(printer).ok();
}

}  // namespace testing_support
