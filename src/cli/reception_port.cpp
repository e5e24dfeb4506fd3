// SPDX-License-Identifier: GPL-3.0-or-later
// The reading's port.
#include "cli/reception_port.h"

namespace cli {

// Passes every call straight to the inner port, except that a read first checks for Ctrl-C and
// then hands each byte received to a callback.
platform::Result<std::uint8_t> ReceptionPort::read_byte(platform::Nanos timeout) {
  if (interrupted_())
    return platform::Failure{platform::FailureKind::failed, "stopped with Ctrl-C"};
  platform::Result<std::uint8_t> read = inner_.read_byte(timeout);
  if (read) on_byte_(read.value());
  return read;
}

}  // namespace cli
