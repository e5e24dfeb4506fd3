// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a radio for the read and verify subcommands: the Monitor-button instruction, the
// wait for the header with the seconds left (no Enter asked for), the reception with
// progress, and every failure told.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/transfer_services.h"

namespace cli {

struct Reception {
  int status = exit_success;         // exit status of a failure
  std::vector<std::uint8_t> stream;  // the image's 17,424 bytes when status is exit_success
};

// The port must be chosen (choose_port) before; the device is opened here and the wait for
// the radio starts at once. A failure of the port itself is told under `command` ("read",
// "verify"): its reason names the device.
Reception receive_from_radio(Console& console, TransferServices& services,
                             const std::string& command, const std::string& device);

}  // namespace cli
