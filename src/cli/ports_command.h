// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 ports`: the serial devices found, the driver or adapter of each, whether it can
// be opened (and why not), and which devices COM1 and COM2 stand for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/console.h"
#include "model/options.h"
#include "platform/serial_devices.h"
#include "platform/serial_port.h"

namespace cli {

// Where the listing comes from: the machine's devices in the program, made-up ones in tests.
struct PortSources {
  std::function<std::vector<platform::SerialDeviceInfo>()> list;
  std::function<std::string(const std::string&)> describe;
  std::function<platform::Result<void>(const std::string&)> probe;
};

// Always 0: an empty listing is an answer too.
int ports_command(Console& console, platform::SerialPort& port, const model::Options& options,
                  const PortSources& sources);

}  // namespace cli
