// SPDX-License-Identifier: GPL-3.0-or-later
// isatty on the three standard streams, and the width of the terminal on standard error.
#include "platform/standard_streams.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

bool standard_input_is_terminal() {
  return isatty(STDIN_FILENO) != 0;
}
bool standard_output_is_terminal() {
  return isatty(STDOUT_FILENO) != 0;
}
bool standard_error_is_terminal() {
  return isatty(STDERR_FILENO) != 0;
}

int standard_error_columns() {
  winsize size{};
  return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

}  // namespace platform
