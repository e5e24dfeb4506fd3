// SPDX-License-Identifier: GPL-3.0-or-later
// Registration of the subcommands and their dispatch.
#include "cli/subcommands.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <iostream>

#include "cli/check_command.h"
#include "cli/help_formatter.h"
#include "platform/clock.h"
#include "platform/descriptor_output.h"
#include "platform/interrupt_flag.h"
#include "platform/key_input.h"
#include "platform/posix_serial_port.h"
#include "platform/standard_streams.h"

namespace cli {

// Builds the CLI11 parser, keeps each subcommand's parsed arguments in Subcommands, and runs the
// one chosen. The constructor first sets up the formatter, the failure message and fallthrough,
// then adds the subcommands. Last it adds options such as --com1 and --trace both at the top level
// and on the subcommands that use them. Once parsing is complete, check_shared_options refuses
// such an option when the chosen subcommand has no use for it or when it was given in both places.
// run_on_this_machine builds the console, ports, clock and Ctrl-C flag into an Environment, and
// run dispatches to the chosen command.
const char* const exit_status_help =
    "Exit status: 0 success; 1 only when the data check fails, (verify) the radio differs "
    "from the file or (diff) the files differ; 2 for every file that cannot be used "
    "(unreadable, not a data file, refused by the loader, ending early, an incomplete, "
    "impossible or damaged image), for bad arguments and for a device or link that cannot be "
    "used; 130 stopped with Ctrl-C; 141 the reader of standard output stopped early.";

namespace {

// Used by read and verify only; program declares its own -p so that it can be repeated.
void add_port_option(CLI::App* sub, LinkArguments& link) {
  sub->add_option("-p,--port", link.port,
                  "Serial device, or COM1 or COM2 (default: the first of COM1 and COM2 found)")
      ->type_name("DEVICE|COM1|COM2");
}

// Every subcommand that writes a file refuses to replace one without it.
void add_overwrite_flag(CLI::App* sub, bool& overwrite) {
  sub->add_flag("--overwrite", overwrite, "Replace an existing file");
}

// read and verify start waiting for the radio at once; --yes, which once skipped a question,
// is still taken.
void add_reading_flags(CLI::App* sub, bool& accept_damaged) {
  // Bound to no variable, so giving it changes nothing.
  sub->add_flag("-y,--yes")->description("Taken for scripts: the reading starts by itself");
  sub->add_flag("--accept-damaged", accept_damaged,
                "Take an image whose frames or values were damaged on the line");
}

// "--radios: 1 or more" rather than the library's text of a floating-point range.
CLI::Validator at_least_one() {
  // The empty description keeps the help from showing a range text of the validator's own.
  return CLI::Validator(
      [](std::string& text) -> std::string {
        int value = 0;
        const char* end = text.data() + text.size();
        // The whole text must be consumed: "3x" stops early and is refused. "0" and "-1" parse but
        // get "1 or more". CLI11 takes an empty return as acceptance.
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc{} || stop != end) return "a whole number, 1 or more";
        return value >= 1 ? "" : "1 or more";
      },
      "");
}

// CLI11 lists unexpected arguments last to first; they are named here in the order given.
std::string unexpected_arguments(const CLI::App& app) {
  std::string words;
  // remaining(true) also gathers the words left over inside subcommands. They are joined with
  // single spaces: leftovers a and b give "not expected: a b".
  for (const std::string& word : app.remaining(true)) words += (words.empty() ? "" : " ") + word;
  return "not expected: " + words;
}

// The subcommand to name in a pointer to help: the one parsed, if any.
std::string help_command(const CLI::App& app) {
  for (const CLI::App* sub : app.get_subcommands())
    if (sub->parsed()) return "mdx4710 " + sub->get_name() + " --help";
  return "mdx4710 --help";
}

// The word taken for a subcommand that does not exist: the first unexpected word, when no
// subcommand was parsed and that word is no option; "" otherwise.
std::string unknown_command(const CLI::App& app) {
  for (const CLI::App* sub : app.get_subcommands())
    if (sub->parsed()) return "";
  const std::vector<std::string> words = app.remaining(true);
  // A leftover starting with a dash is taken as a misplaced option, not as a mistyped command
  // name.
  return words.empty() || words.front().starts_with('-') ? "" : words.front();
}

// The help formatter, the failure message and what every subcommand inherits; set before the
// subcommands are added, which take them over.
void set_up_parser(CLI::App& app) {
  app.formatter(std::make_shared<HelpFormatter>());
  app.failure_message([](const CLI::App* parser, const CLI::Error& error) {
    // Only an ExtrasError can carry a leftover word that might be a mistyped subcommand.
    const bool extras = dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr;
    if (const std::string command = extras ? unknown_command(*parser) : ""; !command.empty())
      return "mdx4710: unknown command \"" + command + "\" (mdx4710 --help lists the commands)\n";
    // Leftover words are named in the order given; any other error keeps CLI11's own message.
    const std::string what = extras && !parser->remaining(true).empty()
                                 ? unexpected_arguments(*parser)
                                 : std::string(error.what());
    return "mdx4710: " + what + "\nSee " + help_command(*parser) + ".\n";
  });
  // Whatever a subcommand does not know goes back to the program's options, so that those
  // can follow the subcommand's name.
  app.fallthrough();
  app.footer(exit_status_help);
  // Zero subcommands are allowed here; run_chosen then returns exit_usage_or_io.
  app.require_subcommand(0, 1);
}

}  // namespace

Subcommands::Subcommands(CLI::App& app, model::Options& options) {
  set_up_parser(app);
  add_check(app);
  add_program(app);
  add_read(app);
  add_verify(app);
  add_diff(app);
  add_print(app);
  add_image(app);
  add_decode(app);
  add_plan_subcommands(app);
  add_ports(app);
  // Shared options come last, once every subcommand pointer they list has been set.
  share_program_options(app, options);
  // diff, export and import are left out: each sets a footer of its own with its own exit
  // statuses.
  for (CLI::App* sub : {check_, program_, read_, verify_, print_, image_, decode_, ports_})
    sub->footer(exit_status_help);
}

void Subcommands::add_check(CLI::App& app) {
  check_ =
      app.add_subcommand("check", "Load a data file and run the check made before programming");
  check_->add_option("FILE", data_file_, "Data file (.DAT)")->required();
}

void Subcommands::add_program(CLI::App& app) {
  program_ =
      app.add_subcommand("program", "Check a data file and program one or more radios with it");
  program_->add_option("FILE", program_arguments_.path, "Data file (.DAT)")->required();
  // Collected in program_ports_ rather than in the link; run_chosen splits the first port from the
  // rest.
  program_
      ->add_option("-p,--port", program_ports_,
                   "Serial device, or COM1 or COM2 (default: the first of COM1 and COM2 found); "
                   "up to 9 times to program radios on several ports at once")
      ->type_name("DEVICE|COM1|COM2");
  // at_least_one refuses 0, so radios stays 0 (one radio per port) only when -n is not given.
  program_
      ->add_option("-n,--radios", program_arguments_.radios,
                   "Program N radios in all (default: one per port), asking before each one")
      ->type_name("N")
      ->check(at_least_one());
  program_->add_flag("-y,--yes", program_arguments_.yes,
                     "Start sending without asking (the first radio on each port)");
  program_
      ->add_option("--ani-from", program_arguments_.ani_from,
                   "Give each radio its own ANI code, counting up from CODE (digits 1 to 9; "
                   "codes with a 0 are skipped)")
      ->type_name("CODE");
  program_->add_option("--log", program_arguments_.log, "Add a row for each radio to this CSV file")
      ->type_name("FILE");
}

void Subcommands::add_read(CLI::App& app) {
  read_ = app.add_subcommand("read", "Read a radio and save what it holds as a data file");
  read_->add_option("FILE", read_arguments_.output, "Data file to write (.DAT)")->required();
  add_port_option(read_, read_arguments_.link);
  add_overwrite_flag(read_, read_arguments_.overwrite);
  // --force is taken and replaces nothing, so that over an existing file its user is told to
  // add --overwrite rather than refused for an unknown option.
  read_->add_flag("-f,--force")->group("");
  add_reading_flags(read_, read_arguments_.accept_damaged);
}

void Subcommands::add_verify(CLI::App& app) {
  verify_ = app.add_subcommand("verify", "Read a radio and compare it with a data file");
  verify_->add_option("FILE", verify_arguments_.path, "Data file (.DAT)")->required();
  add_port_option(verify_, verify_arguments_.link);
  add_reading_flags(verify_, verify_arguments_.accept_damaged);
  verify_->add_flag("--records", verify_arguments_.records,
                    "Hex lines of every record that differs");
  verify_
      ->add_option("--ani", verify_arguments_.ani,
                   "Compare with the file as programmed with CODE as the ANI code")
      ->type_name("CODE");
}

void Subcommands::add_diff(CLI::App& app) {
  diff_ = app.add_subcommand("diff", "Compare two data files and list each value that differs");
  diff_->add_option("A", diff_arguments_.first, "Data file (.DAT)")->required();
  diff_->add_option("B", diff_arguments_.second, "Data file to compare with A")->required();
  diff_->footer(
      "Exit status: 0 the files hold the same data; 1 they differ; 2 bad arguments, or\n"
      "a file that cannot be used.");
}

void Subcommands::add_print(CLI::App& app) {
  print_ = app.add_subcommand("print", "Write the printed listing of a data file");
  print_->add_option("FILE", print_arguments_.path, "Data file (.DAT)")->required();
  print_
      ->add_option("-o,--output", print_arguments_.output,
                   "Write the listing to this file, device or FIFO (default, or -: standard "
                   "output)")
      ->type_name("FILE");
  add_overwrite_flag(print_, print_arguments_.overwrite);
}

void Subcommands::add_image(CLI::App& app) {
  image_ =
      app.add_subcommand("image", "Write the byte stream that programming sends for a data file");
  image_->add_option("FILE", image_arguments_.path, "Data file (.DAT)")->required();
  image_
      ->add_option("-o,--output", image_arguments_.output,
                   "Write to this file, device or FIFO (default, or -: standard output)")
      ->type_name("FILE");
  image_->add_flag("--records", image_arguments_.records,
                   "The 484 image records as hex lines with their addresses instead");
  image_->add_option("--ani", image_arguments_.ani, "With CODE as the ANI code (digits 1 to 9)")
      ->type_name("CODE");
  add_overwrite_flag(image_, image_arguments_.overwrite);
}

void Subcommands::add_decode(CLI::App& app) {
  decode_ = app.add_subcommand("decode", "Turn a captured image stream back into a data file");
  decode_
      ->add_option("STREAM", decode_arguments_.stream,
                   "Captured bytes; the image starts at the first header 60 70 80")
      ->required();
  // Required because, unlike print and image, decode has no default of standard output.
  decode_
      ->add_option("-o,--output", decode_arguments_.output,
                   "Data file to write (.DAT), or - for standard output")
      ->type_name("FILE")
      ->required();
  add_overwrite_flag(decode_, decode_arguments_.overwrite);
  decode_->add_flag("-f,--force", decode_arguments_.force,
                    "Decode an incomplete image (missing bytes as 0)");
  decode_->add_flag("--accept-damaged", decode_arguments_.accept_damaged,
                    "Decode an image whose frames or values were damaged on the line");
}

void Subcommands::add_plan_subcommands(CLI::App& app) {
  export_ = app.add_subcommand("export", "Write a data file as a CHIRP CSV channel plan");
  export_->add_option("FILE", export_arguments_.path, "Data file (.DAT)")->required();
  export_
      ->add_option("-o,--output", export_arguments_.output,
                   "CSV file to write (default: standard output)")
      ->type_name("FILE");
  add_overwrite_flag(export_, export_arguments_.overwrite);
  export_->footer(
      "Exit status: 0 written; 2 bad arguments, a data file that cannot be used\n"
      "or an output that cannot be written.");

  import_ = app.add_subcommand("import", "Make a data file of a CSV channel plan");
  import_->add_option("CSV", import_arguments_.plan, "Channel plan (CHIRP's generic CSV)")
      ->required();
  import_->add_option("-o,--output", import_arguments_.output, "Data file to write (.DAT)")
      ->type_name("FILE")
      ->required();
  import_
      ->add_option("--common", import_arguments_.common,
                   "Common data (and band, model) from this file")
      ->type_name("FROM.DAT");
  import_
      ->add_option("--band", import_arguments_.band,
                   "UHF or VHF (default: --common's, else guessed)")
      ->type_name("UHF|VHF")
      ->transform(CLI::IsMember({"UHF", "VHF"}, CLI::ignore_case));
  import_
      ->add_option("--model", import_arguments_.model,
                   "KV7700 or VR580 (default: --common's or KV7700)")
      ->type_name("KV7700|VR580")
      ->transform(CLI::IsMember({"KV7700", "VR580"}, CLI::ignore_case));
  add_overwrite_flag(import_, import_arguments_.overwrite);
  import_->add_flag("-f,--force", import_arguments_.force,
                    "Leave out values that break the rules (listing\n"
                    "them) instead of writing nothing");
  import_->add_flag("-v,--verbose", import_arguments_.verbose,
                    "List every problem and every row that became a\n"
                    "channel, rather than a summary");
  import_->footer(
      "Every value is checked with the channel editor's rules; then the data check\n"
      "runs as for check.\n"
      "Exit status: 0 written; 1 written, but the data check failed; 2 nothing\n"
      "written (bad arguments, values that break the rules, a file that cannot be\n"
      "read or written).");
}

void Subcommands::add_ports(CLI::App& app) {
  ports_ = app.add_subcommand("ports", "List the serial devices and what COM1 and COM2 stand for");
}

void Subcommands::share_program_options(CLI::App& app, model::Options& options) {
  share_option(
      app, "--com1", "DEVICE", options.com1_device,
      "Serial device used as COM1 (default: /dev/ttyS0, else /dev/ttyUSB0, else /dev/ttyACM0)",
      {program_, read_, verify_, ports_});
  share_option(
      app, "--com2", "DEVICE", options.com2_device,
      "Serial device used as COM2 (default: /dev/ttyS1, else /dev/ttyUSB1, else /dev/ttyACM1)",
      {program_, read_, verify_, ports_});
  share_option(app, "--printer", "FILE", options.printer_file,
               "Send printed listings to this file or device instead of the default print "
               "queue",
               {print_});
  // print's own copy is described anew after share_option gave every copy the same text; the
  // top-level copy keeps the first text.
  print_->get_option("--printer")
      ->description(
          "Send the listing to this printer device or file line by line, as "
          "the full-screen program prints");
  share_option(app, "--trace", "FILE", options.trace_file,
               "Write a timestamped hex log of every byte sent to and received from the "
               "radio to FILE",
               {program_, read_, verify_});
  // Runs after parsing has ended, when the counts of both the top-level and the subcommand copies
  // are known.
  app.parse_complete_callback([this] { check_shared_options(); });
}

void Subcommands::share_option(CLI::App& app, const std::string& name, const std::string& text,
                               std::string& value, const std::string& help,
                               const std::vector<CLI::App*>& users) {
  // The same variable is bound at the top level and on each user. An option is then accepted
  // before or after the subcommand's name, and check_shared_options refuses values given in both
  // places.
  shared_.push_back({app.add_option(name, value, help)->type_name(text), users});
  for (CLI::App* sub : users) sub->add_option(name, value, help)->type_name(text);
}

const CLI::App* Subcommands::chosen_subcommand() const {
  for (const CLI::App* sub :
       {check_, program_, read_, verify_, diff_, print_, image_, decode_, export_, import_, ports_})
    if (sub->parsed()) return sub;
  return nullptr;
}

void Subcommands::check_shared_options() const {
  const CLI::App* chosen = chosen_subcommand();
  if (chosen == nullptr) return;
  for (const SharedOption& shared : shared_) {
    // Only a top-level copy that was given is checked. With fallthrough, "mdx4710 print x --com1
    // D" sends --com1 to the top level because print has no --com1, and it is refused below.
    if (shared.option->count() == 0) continue;
    const std::string name = shared.option->get_name();
    if (std::find(shared.users.begin(), shared.users.end(), chosen) == shared.users.end())
      throw CLI::ValidationError(name + " means nothing to " + chosen->get_name());
    // "--trace a read --trace b" fills both copies of the same variable and is refused, since the
    // second value would silently replace the first.
    if (chosen->get_option(name)->count() > 0) throw CLI::ValidationError(name + " is given twice");
  }
}

bool Subcommands::chosen() const {
  return chosen_subcommand() != nullptr;
}

int Subcommands::run(Environment& environment, const model::Options& options) {
  // Stays exit_usage_or_io when the chosen command throws.
  int status = exit_usage_or_io;
  try {
    status = run_chosen(environment, options);
  } catch (const std::exception& e) {
    // What nobody expected is told all the same, as a failure of the run.
    environment.console.err << "mdx4710: " << e.what() << '\n';
    environment.console.err.flush();
  }
  // The status goes through finish_output whether the command returned or threw.
  return finish_output(environment.console, status);
}

int Subcommands::run_chosen(Environment& environment, const model::Options& options) {
  Console& console = environment.console;
  TransferServices& services = environment.services;
  // The trace file is parsed into options, so it is copied into each transfer command's link
  // before dispatch.
  for (LinkArguments* link :
       {&program_arguments_.link, &read_arguments_.link, &verify_arguments_.link})
    link->trace = options.trace_file;
  // No -p leaves the first port empty for choose_port to fill in with its default. "-p A -p B -p
  // C" gives A as the link's port and B, C as more_ports.
  program_arguments_.link.port = program_ports_.empty() ? "" : program_ports_.front();
  // begin() + 1 on an empty vector would be out of range, hence the offset of 0 when no port was
  // given.
  program_arguments_.more_ports.assign(program_ports_.begin() + (program_ports_.empty() ? 0 : 1),
                                       program_ports_.end());
  if (check_->parsed()) return check_command(console, data_file_);
  if (program_->parsed()) return program_command(console, services, options, program_arguments_);
  if (read_->parsed()) return read_command(console, services, options, read_arguments_);
  if (verify_->parsed()) return verify_command(console, services, options, verify_arguments_);
  if (diff_->parsed()) return diff_command(console, diff_arguments_);
  if (print_->parsed()) return print_command(console, print_arguments_, options.printer_file);
  if (image_->parsed()) return image_command(console, image_arguments_);
  if (decode_->parsed()) return decode_command(console, decode_arguments_);
  if (export_->parsed()) return export_command(console, export_arguments_);
  if (import_->parsed()) return import_command(console, import_arguments_);
  if (ports_->parsed()) return ports_command(console, services.port, options, environment.ports);
  // Reached only when no subcommand was parsed.
  return exit_usage_or_io;
}

int parse_failure(CLI::App& app, const CLI::ParseError& error) {
  // --help and --version are output like any other: a failure to write them is reported.
  platform::DescriptorOutput out_buffer(STDOUT_FILENO);
  std::ostream out(&out_buffer);
  Console console{std::cin, out, std::cerr};
  // Lets finish_output see a write to standard output that failed, through the descriptor buffer's
  // error.
  console.out_failure = [&out_buffer] { return out_buffer.error(); };
  // app.exit returns 0 for --help and --version, which become success; every real parse error
  // becomes exit_usage_or_io.
  return finish_output(console,
                       app.exit(error, out, std::cerr) == 0 ? exit_success : exit_usage_or_io);
}

int run_on_this_machine(Subcommands& subcommands, const model::Options& options) {
  // Keeps the C++ standard streams in step with C stdio, so output from both comes out in the
  // order written.
  std::ios::sync_with_stdio(true);
  platform::DescriptorOutput out_buffer(STDOUT_FILENO);
  std::ostream out(&out_buffer);
  // The terminal flags choose, for example, between a bar redrawn in place and plain progress
  // lines on standard error.
  Console console{std::cin,
                  out,
                  std::cerr,
                  platform::standard_input_is_terminal(),
                  platform::standard_output_is_terminal(),
                  platform::standard_error_is_terminal()};
  console.out_failure = [&out_buffer] { return out_buffer.error(); };
  console.err_columns = platform::standard_error_columns();
  platform::PosixSerialPort port;
  platform::MonotonicClock clock;
  // Set up before any transfer starts, so that the interrupted callback below can see Ctrl-C.
  platform::catch_interrupts();
  // A fleet's ports beside the first: one each, all paced by the one monotonic clock.
  std::vector<std::unique_ptr<platform::PosixSerialPort>> fleet_ports;
  TransferServices services{port, clock, [] { return platform::interrupt_requested(); },
                            [&fleet_ports, &clock] {
                              // Each call makes a new port owned by fleet_ports, which outlives
                              // the run. unique_ptr keeps each port at a fixed address while the
                              // vector grows, so the PortLine's reference stays valid.
                              fleet_ports.push_back(std::make_unique<platform::PosixSerialPort>());
                              return PortLine{*fleet_ports.back(), clock};
                            },
                            [] { return std::make_unique<platform::StandardInputKeys>(); }};
  // PortSources gives the ports command the device list, each device's description and a probe of
  // it.
  Environment environment{
      console, services,
      PortSources{[&port] { return platform::list_serial_devices(port); },
                  platform::serial_device_description, platform::probe_serial_device}};
  return subcommands.run(environment, options);
}

}  // namespace cli
