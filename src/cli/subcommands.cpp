// Registration of the subcommands and their dispatch.
#include "cli/subcommands.h"

#include <iostream>

#include "cli/check_command.h"
#include "cli/print_command.h"
#include "platform/clock.h"
#include "platform/interrupt_flag.h"
#include "platform/posix_serial_port.h"
#include "platform/standard_streams.h"

namespace cli {

const char* const exit_status_help =
    "Exit status: 0 success; 1 only when the data check fails or (verify) the radio differs\n"
    "from the file; 2 for every file that cannot be used (unreadable, not a data file, refused\n"
    "by the loader, ending early, an incomplete or impossible image), for bad arguments and for\n"
    "a device or link that cannot be used; 130 stopped with Ctrl-C.";

namespace {

void add_link_options(CLI::App* sub, LinkArguments& link) {
  sub->add_option("-p,--port", link.port,
                  "Serial device, or COM1 or COM2 (default: the first of COM1 and COM2 found)")
      ->option_text("DEVICE|COM1|COM2");
  sub->add_option("--trace", link.trace,
                  "Write a timestamped hex log of every byte sent and received to FILE")
      ->option_text("FILE");
}

}  // namespace

Subcommands::Subcommands(CLI::App& app) {
  app.footer(exit_status_help);
  app.require_subcommand(0, 1);

  check_ = app.add_subcommand("check", "Load a data file and run the check made before programming");
  check_->add_option("FILE", data_file_, "Data file (.DAT)")->required();

  program_ = app.add_subcommand("program", "Check a data file and program one or more radios with it");
  program_->add_option("FILE", program_arguments_.path, "Data file (.DAT)")->required();
  add_link_options(program_, program_arguments_.link);
  program_->add_option("-n,--radios", program_arguments_.radios,
                       "Program N radios in a row, asking before each one")
      ->option_text("N")
      ->check(CLI::PositiveNumber);
  program_->add_flag("-y,--yes", program_arguments_.yes,
                     "Start sending without asking to press Enter");

  read_ = app.add_subcommand("read", "Read a radio and save what it holds as a data file");
  read_->add_option("FILE", read_arguments_.output, "Data file to write (.DAT)")->required();
  add_link_options(read_, read_arguments_.link);
  read_->add_flag("-f,--force", read_arguments_.force, "Replace an existing file");
  read_->add_flag("-y,--yes", read_arguments_.yes,
                  "Wait for the radio at once, without asking to press Enter");

  verify_ = app.add_subcommand("verify", "Read a radio and compare it with a data file");
  verify_->add_option("FILE", verify_arguments_.path, "Data file (.DAT)")->required();
  add_link_options(verify_, verify_arguments_.link);
  verify_->add_flag("-y,--yes", verify_arguments_.yes,
                    "Wait for the radio at once, without asking to press Enter");

  print_ = app.add_subcommand("print", "Write the printed listing of a data file");
  print_->add_option("FILE", data_file_, "Data file (.DAT)")->required();
  print_->add_option("-o,--output", output_,
                     "Write the listing to this file (default: standard output)")
      ->option_text("FILE");

  image_ = app.add_subcommand("image", "Write the byte stream that programming sends for a data file");
  image_->add_option("FILE", image_arguments_.path, "Data file (.DAT)")->required();
  image_->add_option("-o,--output", image_arguments_.output,
                     "Write to this file (default: standard output)")
      ->option_text("FILE");
  image_->add_flag("--records", image_arguments_.records,
                   "The 484 image records as hex lines with their addresses instead");

  decode_ = app.add_subcommand("decode", "Turn a captured image stream back into a data file");
  decode_
      ->add_option("STREAM", decode_arguments_.stream,
                   "Captured bytes; the image starts at the first header 60 70 80")
      ->required();
  decode_->add_option("-o,--output", decode_arguments_.output, "Data file to write (.DAT)")
      ->option_text("FILE")
      ->required();
  decode_->add_flag("-f,--force", decode_arguments_.force,
                    "Replace an existing file; decode an incomplete image (missing bytes as 0)");

  ports_ = app.add_subcommand("ports", "List the serial devices and what COM1 and COM2 stand for");

  for (CLI::App* sub : {check_, program_, read_, verify_, print_, image_, decode_, ports_})
    sub->footer(exit_status_help);
}

bool Subcommands::chosen() const {
  for (const CLI::App* sub : {check_, program_, read_, verify_, print_, image_, decode_, ports_})
    if (sub->parsed()) return true;
  return false;
}

int Subcommands::run(Environment& environment, const shell::Options& options) {
  Console& console = environment.console;
  TransferServices& services = environment.services;
  // --trace before the subcommand serves as well as after it.
  for (LinkArguments* link :
       {&program_arguments_.link, &read_arguments_.link, &verify_arguments_.link})
    if (link->trace.empty()) link->trace = options.trace_file;
  if (check_->parsed()) return check_command(console, data_file_);
  if (program_->parsed()) return program_command(console, services, options, program_arguments_);
  if (read_->parsed()) return read_command(console, services, options, read_arguments_);
  if (verify_->parsed()) return verify_command(console, services, options, verify_arguments_);
  if (print_->parsed()) return print_command(console, data_file_, output_);
  if (image_->parsed()) return image_command(console, image_arguments_);
  if (decode_->parsed()) return decode_command(console, decode_arguments_);
  if (ports_->parsed()) return ports_command(console, services.port, options, environment.ports);
  return exit_usage_or_io;
}

int parse_failure(CLI::App& app, const CLI::ParseError& error) {
  return app.exit(error) == 0 ? exit_success : exit_usage_or_io;
}

int run_on_this_machine(Subcommands& subcommands, const shell::Options& options) {
  std::ios::sync_with_stdio(true);
  Console console{std::cin,
                  std::cout,
                  std::cerr,
                  platform::standard_input_is_terminal(),
                  platform::standard_output_is_terminal(),
                  platform::standard_error_is_terminal()};
  platform::PosixSerialPort port;
  platform::MonotonicClock clock;
  platform::catch_interrupts();
  TransferServices services{port, clock, [] { return platform::interrupt_requested(); }};
  Environment environment{
      console, services,
      PortSources{[&port] { return platform::list_serial_devices(port); },
                  platform::serial_device_description, platform::probe_serial_device}};
  return subcommands.run(environment, options);
}

}  // namespace cli
