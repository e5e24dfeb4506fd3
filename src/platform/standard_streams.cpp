// SPDX-License-Identifier: GPL-3.0-or-later
// isatty on the three standard streams.
#include "platform/standard_streams.h"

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

}  // namespace platform
