// SPDX-License-Identifier: GPL-3.0-or-later
// The reading's port.
#include "cli/reception_port.h"

namespace cli {

platform::IoResult ReceptionPort::read_byte(platform::Nanos timeout) {
  if (interrupted_()) return {platform::IoStatus::failed, 0, "stopped with Ctrl-C"};
  const platform::IoResult result = inner_.read_byte(timeout);
  if (result.status == platform::IoStatus::ok) on_byte_(result.byte);
  return result;
}

}  // namespace cli
