// The subcommands of the command-line mode on the program's option parser: each one's
// arguments and --help, and the call of its core once the command line has been parsed.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "cli/console.h"
#include "cli/decode_command.h"
#include "cli/image_command.h"

namespace cli {

class Subcommands {
 public:
  // Adds the subcommands to `app`; `app` must outlive this object.
  explicit Subcommands(CLI::App& app);

  // After parsing: true when the command line named a subcommand.
  bool chosen() const;
  // Runs the chosen subcommand; its exit status.
  int run(Console& console);

 private:
  CLI::App* check_ = nullptr;
  CLI::App* print_ = nullptr;
  CLI::App* image_ = nullptr;
  CLI::App* decode_ = nullptr;

  std::string data_file_;
  std::string output_;
  ImageArguments image_arguments_;
  DecodeArguments decode_arguments_;
};

// The exit statuses, for --help and the manual.
extern const char* const exit_status_help;

}  // namespace cli
