// SPDX-License-Identifier: GPL-3.0-or-later
// What the transfer subcommands work with: the serial port, the clock that paces it, whether
// Ctrl-C was pressed, and which device --port, COM1 or COM2 names.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cli/console.h"
#include "model/options.h"
#include "platform/clock.h"
#include "platform/key_input.h"
#include "platform/serial_port.h"

namespace cli {

// A serial port of a fleet and the clock that paces it.
struct PortLine {
  platform::SerialPort& port;
  platform::Clock& clock;
};

struct TransferServices {
  platform::SerialPort& port;
  platform::Clock& clock;
  std::function<bool()> interrupted;  // Ctrl-C was pressed; asked from every thread
  // For programming several radios at once: a port of its own for each, with its clock
  // (each lives as long as these services); empty where there is only `port`.
  std::function<PortLine()> new_port_line = {};
  // The keys typed on standard input while a fleet is programmed; empty where none are read.
  std::function<std::unique_ptr<platform::KeyInput>()> open_keys = {};
};

// The arguments every transfer subcommand shares.
struct LinkArguments {
  std::string port;   // --port: a device, COM1 or COM2; "" = the port selected at start-up
  std::string trace;  // --trace FILE
};

struct PortChoice {
  std::string device;   // "" when none can be used
  std::string problem;  // why not
};

// COM1 and COM2 are found as at start-up (or are the devices of --com1 and --com2); any other
// --port value is the device itself. Without --port: COM1 when found, else COM2.
PortChoice choose_port(platform::SerialPort& port, const model::Options& options,
                       const std::string& port_option);

// Runs `job`, its port wrapped in a trace of every byte when `trace` names a file; a trace
// that cannot be created stops it before anything is sent.
int with_trace(Console& console, TransferServices& services, const std::string& trace,
               const std::function<int(TransferServices&)>& job);

// Asks on the console and waits for Enter. False when Ctrl-C was pressed or standard input
// ended (both are reported). Unless the answer is typed on the terminal that shows the prompt,
// the prompt ends with a new line.
bool ask_for_enter(Console& console, TransferServices& services, const std::string& prompt);

}  // namespace cli
