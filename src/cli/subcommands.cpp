// Registration of the subcommands and their dispatch.
#include "cli/subcommands.h"

#include "cli/check_command.h"
#include "cli/print_command.h"

namespace cli {

const char* const exit_status_help =
    "Exit status: 0 success; 1 the data check failed or the radio differs from the file;\n"
    "2 bad arguments or a file, device or link that cannot be used; 130 stopped with Ctrl-C.";

Subcommands::Subcommands(CLI::App& app) {
  app.footer(exit_status_help);
  app.require_subcommand(0, 1);

  check_ = app.add_subcommand("check", "Load a data file and run the check made before programming");
  check_->add_option("FILE", data_file_, "Data file (.DAT)")->required();

  print_ = app.add_subcommand("print", "Write the printed listing of a data file");
  print_->add_option("FILE", data_file_, "Data file (.DAT)")->required();
  print_->add_option("-o,--output", output_, "Write the listing to this file (default: standard output)");

  image_ = app.add_subcommand("image", "Write the byte stream that programming sends for a data file");
  image_->add_option("FILE", image_arguments_.path, "Data file (.DAT)")->required();
  image_->add_option("-o,--output", image_arguments_.output,
                     "Write to this file (default: standard output)");
  image_->add_flag("--records", image_arguments_.records,
                   "The 484 image records as hex lines with their addresses instead");

  decode_ = app.add_subcommand("decode", "Turn a captured image stream back into a data file");
  decode_->add_option("STREAM", decode_arguments_.stream,
                      "Captured bytes, starting at the header 60 70 80")->required();
  decode_->add_option("-o,--output", decode_arguments_.output, "Data file to write")->required();
  decode_->add_flag("-f,--force", decode_arguments_.force, "Replace an existing output file");

  for (CLI::App* sub : {check_, print_, image_, decode_}) sub->footer(exit_status_help);
}

bool Subcommands::chosen() const {
  for (const CLI::App* sub : {check_, print_, image_, decode_})
    if (sub->parsed()) return true;
  return false;
}

int Subcommands::run(Console& console) {
  if (check_->parsed()) return check_command(console, data_file_);
  if (print_->parsed()) return print_command(console, data_file_, output_);
  if (image_->parsed()) return image_command(console, image_arguments_);
  if (decode_->parsed()) return decode_command(console, decode_arguments_);
  return exit_usage_or_io;
}

}  // namespace cli
