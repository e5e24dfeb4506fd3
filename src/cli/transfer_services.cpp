// SPDX-License-Identifier: GPL-3.0-or-later
// The device a transfer subcommand uses.
#include "cli/transfer_services.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <string_view>

#include "platform/trace_serial_port.h"
#include "transfer/serial_link.h"

namespace cli {

namespace {

// Each character goes through unsigned char before std::toupper, because passing a negative char
// is undefined; "com2" comes back as "COM2".
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// With a device given by --com2 the text reads "COM2: <device> (given with --com2) is not a serial
// device"; without one it lists the candidates that transfer::port_candidates_text gives for that
// number and names both options.
std::string not_found(int number, const std::string& option_device) {
  const std::string n = std::to_string(number);
  const std::string option = "--com" + n;
  if (!option_device.empty())
    return "COM" + n + ": " + option_device + " (given with " + option + ") is not a serial device";
  return "COM" + n + ": no serial port found (tried " + transfer::port_candidates_text(number) +
         "); name the device with " + option + " DEVICE or --port DEVICE";
}

}  // namespace

PortChoice choose_port(platform::SerialPort& port, const model::Options& options,
                       const std::string& port_option) {
  const std::string name = upper(port_option);
  // Case is ignored, so "com1" and "Com1" name COM1. Any other non-empty value is used as the
  // device itself, with no detection and no problem.
  if (!port_option.empty() && name != "COM1" && name != "COM2") return {port_option, ""};
  // Detection runs only when --port is empty or names COM1 or COM2, and it runs again on every
  // call.
  const transfer::DetectedPorts found =
      transfer::detect_ports(port, options.com1_device, options.com2_device);
  // Both texts are built before the choice is made because the last case, with neither port found,
  // joins them.
  const std::string com1_problem = not_found(1, options.com1_device);
  const std::string com2_problem = not_found(2, options.com2_device);
  // An empty device together with a problem is how callers such as verify learn that the port
  // cannot be used.
  if (name == "COM1") return {found.com1, found.com1.empty() ? com1_problem : ""};
  if (name == "COM2") return {found.com2, found.com2.empty() ? com2_problem : ""};
  // Without --port, COM1 wins whenever both were found.
  if (!found.com1.empty()) return {found.com1, ""};
  if (!found.com2.empty()) return {found.com2, ""};
  return {"", "COM port is unavailable: " + com1_problem + "; " + com2_problem};
}

int with_trace(Console& console, TransferServices& services, const std::string& trace,
               const std::function<int(TransferServices&)>& job) {
  // With no trace file the job gets the caller's services unchanged.
  if (trace.empty()) return job(services);
  auto created = platform::TracingSerialPort::create(services.port, services.clock, trace);
  // The job never runs here, so nothing goes out on the port when the trace file cannot be made.
  if (!created) return report_failure(console, "--trace", created.failure().reason);
  std::unique_ptr<platform::TracingSerialPort> traced = std::move(created).value();
  // Only the port is replaced by the tracing one; the clock and the Ctrl-C check are shared, and
  // new_port_line and open_keys take their empty defaults.
  TransferServices with{*traced, services.clock, services.interrupted};
  const int status = job(with);
  // A trace that fails to finish is reported, but the job's own exit status is still the one
  // returned.
  if (const platform::Result<void> finished = traced->finish(); !finished)
    console.err << "mdx4710: " << trace
                << ": the trace is incomplete: " << finished.failure().reason << '\n';
  return status;
}

bool ask_for_enter(Console& console, TransferServices& services, const std::string& prompt) {
  // The Enter typed on a terminal ends the prompt's line; anywhere else (a log, a pipe, input
  // that is not typed) the prompt ends its own line, and what follows starts on a new one.
  const bool answer_echoed = console.in_is_terminal && console.err_is_terminal;
  // Trailing spaces are dropped only when the prompt ends its own line, so "Press Enter " is
  // printed as "Press Enter" followed by '\n'.
  std::string_view shown = prompt;
  if (!answer_echoed) {
    while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
  }
  // The flush makes the prompt appear before getline blocks.
  console.err << shown << (answer_echoed ? "" : "\n") << std::flush;
  std::string line;
  const bool answered = static_cast<bool>(std::getline(console.in, line));
  // Ctrl-C and the end of input leave the cursor after the prompt (or after "^C").
  const char* const new_line = answer_echoed ? "\n" : "";
  // Ctrl-C is checked before the result of getline, so a run that is both interrupted and at the
  // end of input is reported as Ctrl-C.
  if (services.interrupted()) {
    console.err << new_line << "mdx4710: stopped with Ctrl-C\n";
    return false;
  }
  if (!answered) {
    console.err << new_line << "mdx4710: standard input ended; add --yes to start without asking\n";
    return false;
  }
  return true;
}

}  // namespace cli
