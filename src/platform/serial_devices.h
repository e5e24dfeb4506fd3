// SPDX-License-Identifier: GPL-3.0-or-later
// The serial devices of the machine for `mdx4710 ports`: what the kernel lists, with the
// driver or adapter behind each, and whether a device can be opened, without setting it up.
#pragma once

#include <string>
#include <vector>

#include "platform/serial_port.h"

namespace platform {

struct SerialDeviceInfo {
  std::string device;       // "/dev/ttyUSB0"
  std::string description;  // "ftdi_sio: FTDI FT232R USB UART", "serial8250"
};

// /dev/ttyS* with a UART behind them (as `port` detects them), and every other tty the kernel
// ties to a device (USB adapters, ACM devices, PCI cards), sorted by name.
std::vector<SerialDeviceInfo> list_serial_devices(SerialPort& port);

// The driver or adapter of a device ("" when the kernel tells nothing, as for a pty).
std::string serial_device_description(const std::string& device);

// Opens the device without changing its settings and closes it again; done when it can be
// used, otherwise why not and what to do.
Result<void> probe_serial_device(const std::string& device);

// Whether two names stand for one device (a link and its target, COM1's device and its
// path); names of nothing are the same when they are spelled the same.
bool same_device(const std::string& a, const std::string& b);

}  // namespace platform
