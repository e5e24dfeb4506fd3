// SPDX-License-Identifier: GPL-3.0-or-later
// Command lines parsed and run in the test's own process as the program runs them, with a
// serial port in memory on which a radio sends the image of CliFixture::uhf_data.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/subcommands.h"
#include "cli_fixture.h"
#include "platform/memory_serial_port.h"
#include "transfer/image_decoder.h"

namespace cli_testing {

struct CommandLineFixture : CliFixture {
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  cli::TransferServices services{port, clock, [] { return false; }};
  cli::PortSources ports{[] { return std::vector<platform::SerialDeviceInfo>{}; },
                         [](const std::string&) { return std::string(); },
                         [](const std::string&) { return platform::Result<void>{}; }};

  CommandLineFixture() { port.devices = {"/dev/ttyS0"}; }

  // Parses `command_line` and runs it on `on`; its exit status. read and verify find the
  // radio sending; what they did not take is gone before the next run.
  int run_command_line(cli::Console& on, const std::string& command_line) {
    CLI::App app;
    model::Options options;
    cli::Subcommands subcommands(app, options);
    app.parse(command_line);
    const bool reads = command_line.starts_with("read") || command_line.starts_with("verify");
    if (reads) port.arrive(stream_of(uhf_data(), transfer::image_stream_bytes), platform::ms_ns);
    cli::Environment environment{on, services, ports};
    const int status = subcommands.run(environment, options);
    clock.advance(60'000 * platform::ms_ns);
    port.forget_arrived();
    return status;
  }
};

}  // namespace cli_testing
