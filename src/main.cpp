// SPDX-License-Identifier: GPL-3.0-or-later
// mdx4710: programs the KV7700 and VR580 radios. Options, wiring of the platform services
// and the start of the shell.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/app.h"
#include "cli/subcommands.h"
#include "platform/clock.h"
#include "platform/colour_preference.h"
#include "platform/ending_signals.h"
#include "platform/ncurses_terminal.h"
#include "platform/posix_serial_port.h"
#include "platform/rescue_file.h"
#include "platform/trace_serial_port.h"
#include "shell/main_loop.h"
#include "ui/toolkit.h"

namespace {

// The full-screen program on this terminal; the exit status.
int run_full_screen(const model::Options& options, platform::SerialPort& serial_port,
                    platform::Clock& clock) {
  shell::RunEnd end;
  try {
    // Unsaved changes are written to RESCUE.DAT when a signal ends the program.
    platform::RescueFile rescue_file;
    // The terminal is given back when this block ends, before any message is printed.
    platform::Result<std::unique_ptr<platform::NcursesTerminal>> terminal =
        platform::NcursesTerminal::open(!options.no_colour);
    if (!terminal) {
      // No terminal, or one the program cannot drive: a usage error, like a bad argument.
      std::fprintf(stderr, "mdx4710: %s\n", terminal.failure().reason.c_str());
      return 2;
    }
    ui::Toolkit toolkit(*terminal.value());
    app::App app(toolkit);
    app.options = options;
    app.serial_port = &serial_port;
    app.clock = &clock;
    app.rescue_file = &rescue_file;
    end = shell::run_program(app);
  } catch (const ui::FatalStop& stop) {
    std::fprintf(stderr, "mdx4710: %s\n", stop.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mdx4710: %s\n", e.what());
    return 1;
  }
  if (!end.message.empty()) std::fprintf(stderr, "mdx4710: %s\n", end.message.c_str());
  return end.status;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit or into a closed pipe fails with an error the command
  // reports (the older file kept), instead of ending the program in the middle of it.
  platform::ignore_write_signals();
  CLI::App cli{
      "mdx4710 - programming software for KV7700 and VR580 radios (UHF and VHF).\n"
      "Edit channels and radio-wide settings, keep them in .DAT files in the current\n"
      "directory, print them, and program or read a radio over a serial cable.",
      "mdx4710"};
  model::Options options;
  cli.set_version_flag("--version", std::string("mdx4710 ") + MDX_VERSION +
                                        "\n"
                                        "License GPLv3+: GNU GPL version 3 or later "
                                        "<https://gnu.org/licenses/gpl.html>.\n"
                                        "This is free software: you are free to change and "
                                        "redistribute it.\n"
                                        "There is NO WARRANTY, to the extent permitted by law.");
  cli::Subcommands subcommands(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli::parse_failure(cli, error);
  }
  if (subcommands.chosen()) return cli::run_on_this_machine(subcommands, options);
  options.no_colour = platform::colour_turned_off();

  platform::PosixSerialPort serial_port;
  platform::MonotonicClock clock;
  std::unique_ptr<platform::TracingSerialPort> trace;
  if (!options.trace_file.empty()) {
    platform::Result<std::unique_ptr<platform::TracingSerialPort>> created =
        platform::TracingSerialPort::create(serial_port, clock, options.trace_file);
    if (!created) {
      std::fprintf(stderr, "mdx4710: %s\n", created.failure().reason.c_str());
      return 2;
    }
    trace = std::move(created).value();
  }

  const int status = run_full_screen(
      options, trace ? static_cast<platform::SerialPort&>(*trace) : serial_port, clock);
  // Told once the terminal is given back, as the command line tells it.
  if (trace) {
    if (const platform::Result<void> finished = trace->finish(); !finished)
      std::fprintf(stderr, "mdx4710: %s: the trace is incomplete: %s\n", trace->path().c_str(),
                   finished.failure().reason.c_str());
  }
  return status;
}
