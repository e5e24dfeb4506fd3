// SPDX-License-Identifier: GPL-3.0-or-later
// The ports subcommand.
#include "cli/ports_command.h"

#include <algorithm>
#include <ostream>

#include "transfer/serial_link.h"

namespace cli {

namespace {

// What COM1 or COM2 stands for: the device found, or what was looked for.
std::string port_role(int number, const std::string& found, const std::string& option_device) {
  const std::string option = "--com" + std::to_string(number);
  // The option name is added only when the device was given by option, for example "/dev/ttyUSB0
  // (--com1)".
  if (!found.empty()) return found + (option_device.empty() ? "" : " (" + option + ")");
  // Given by option but not detected.
  if (!option_device.empty())
    return "none (" + option_device + ", given with " + option + ", was not found)";
  // Neither given nor found: the names that were tried are listed.
  return "none (looked for " + transfer::port_candidates_text(number) + ")";
}

}  // namespace

int ports_command(Console& console, platform::SerialPort& port, const model::Options& options,
                  const PortSources& sources) {
  // Not const, because devices missing from the machine's listing are appended below.
  std::vector<platform::SerialDeviceInfo> devices = sources.list();
  const transfer::DetectedPorts found =
      transfer::detect_ports(port, options.com1_device, options.com2_device);
  // Devices named with --com1/--com2 (a pseudo-terminal, a link) are shown too.
  for (const std::string& extra :
       {options.com1_device, options.com2_device, found.com1, found.com2}) {
    // Empty names (no option given, nothing detected) are skipped, and a device that is already
    // listed is not added twice, even when it is both an option and a detected port.
    if (extra.empty()) continue;
    const bool listed = std::any_of(devices.begin(), devices.end(),
                                    [&](const auto& d) { return d.device == extra; });
    if (!listed) devices.push_back({extra, sources.describe(extra)});
  }
  // The COM1 and COM2 lines below still follow, saying what was looked for.
  if (devices.empty()) console.out << "No serial device found.\n";
  for (const platform::SerialDeviceInfo& d : devices) {
    std::string role;
    // One device can stand for both ports and then shows both tags.
    if (d.device == found.com1) role += "  = COM1";
    if (d.device == found.com2) role += "  = COM2";
    // Every device is probed by opening it, so one that cannot be opened is still listed, with the
    // reason and advice.
    const platform::Result<void> probed = sources.probe(d.device);
    console.out << d.device << role << "\n  "
                << (d.description.empty() ? "(no driver named)" : d.description) << "\n  "
                << (!probed ? "cannot be opened: " + platform::reason_and_advice(probed.failure())
                            : std::string("can be opened"))
                << '\n';
  }
  console.out << "COM1: " << port_role(1, found.com1, options.com1_device) << '\n'
              << "COM2: " << port_role(2, found.com2, options.com2_device) << '\n';
  return exit_success;
}

}  // namespace cli
