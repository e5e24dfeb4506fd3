// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options and the subcommands of the command-line mode on the option parser:
// each one's arguments and --help, and the call of its core once the command line has been
// parsed.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/decode_command.h"
#include "cli/diff_command.h"
#include "cli/export_command.h"
#include "cli/image_command.h"
#include "cli/import_command.h"
#include "cli/ports_command.h"
#include "cli/print_command.h"
#include "cli/program_command.h"
#include "cli/read_command.h"
#include "cli/transfer_services.h"
#include "cli/verify_command.h"
#include "model/options.h"

namespace cli {

// Everything a subcommand may use; main builds it from the machine, tests from fakes.
struct Environment {
  Console& console;
  TransferServices& services;
  PortSources ports;
};

class Subcommands {
 public:
  // Adds the program's options (into `options`) and the subcommands to `app`, and help that
  // fits 79 columns; `app` and `options` must outlive this object. The program's options may
  // be given before or after a subcommand that uses them; given with one that does not, they
  // are a usage error that names them.
  Subcommands(CLI::App& app, model::Options& options);

  // After parsing: true when the command line named a subcommand.
  bool chosen() const;
  // Runs the chosen subcommand and finishes its standard output (finish_output); its exit
  // status. An exception nobody expected is told on standard error ("mdx4710: " and its
  // what()) and ends the run with exit_usage_or_io.
  int run(Environment& environment, const model::Options& options);

 private:
  int run_chosen(Environment& environment, const model::Options& options);
  // Each subcommand with its arguments, in the order --help lists them.
  void add_check(CLI::App& app);
  void add_program(CLI::App& app);
  void add_read(CLI::App& app);
  void add_verify(CLI::App& app);
  void add_diff(CLI::App& app);
  void add_print(CLI::App& app);
  void add_image(CLI::App& app);
  void add_decode(CLI::App& app);
  // export and import: channel plans in CSV.
  void add_plan_subcommands(CLI::App& app);
  void add_ports(CLI::App& app);
  // --com1, --com2, --printer and --trace, before a subcommand's name and after it.
  void share_program_options(CLI::App& app, model::Options& options);

  // An option of the full-screen program as a subcommand takes it too.
  struct SharedOption {
    CLI::Option* option;  // before the subcommand's name
    std::vector<CLI::App*> users;
  };

  // Adds the program option `name` (its argument shown as `text`) and the same option to each
  // of `users`, all of them writing `value`.
  void share_option(CLI::App& app, const std::string& name, const std::string& text,
                    std::string& value, const std::string& help,
                    const std::vector<CLI::App*>& users);
  // After parsing: refuses a program option that the chosen subcommand does not use, and one
  // given both before and after the subcommand's name.
  void check_shared_options() const;
  const CLI::App* chosen_subcommand() const;

  std::vector<SharedOption> shared_;
  CLI::App* check_ = nullptr;
  CLI::App* print_ = nullptr;
  CLI::App* image_ = nullptr;
  CLI::App* decode_ = nullptr;
  CLI::App* ports_ = nullptr;
  CLI::App* program_ = nullptr;
  CLI::App* read_ = nullptr;
  CLI::App* verify_ = nullptr;
  CLI::App* export_ = nullptr;
  CLI::App* import_ = nullptr;
  CLI::App* diff_ = nullptr;

  std::string data_file_;
  PrintArguments print_arguments_;
  ImageArguments image_arguments_;
  DecodeArguments decode_arguments_;
  ProgramArguments program_arguments_;
  std::vector<std::string> program_ports_;  // every --port of program, in order
  ReadArguments read_arguments_;
  VerifyArguments verify_arguments_;
  ExportArguments export_arguments_;
  ImportArguments import_arguments_;
  DiffArguments diff_arguments_;
};

// The subcommand chosen on a parsed command line, run on this machine: the serial ports,
// the system clock, Ctrl-C, the standard streams.
int run_on_this_machine(Subcommands& subcommands, const model::Options& options);

// After a failed parse: the help or version asked for, or the usage error as
// "mdx4710: <what is wrong>" and where to find help; 0 for --help and --version, 2 for a
// usage error.
int parse_failure(CLI::App& app, const CLI::ParseError& error);

// The exit statuses, for --help.
extern const char* const exit_status_help;

}  // namespace cli
