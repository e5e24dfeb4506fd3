// SPDX-License-Identifier: GPL-3.0-or-later
// The print subcommand.
#include "cli/print_command.h"

#include "cli/data_file_io.h"
#include "files/report_listing.h"
#include "platform/printer.h"

namespace cli {

std::string listing_bytes(const model::ProgrammingData& data) {
  // The test line comes first, and every line ends with CR LF on every platform.
  std::string bytes = std::string(files::printer_test_line) + "\r\n";
  for (const files::ReportLine& line : files::report_listing(data))
    bytes.append(line.text).append("\r\n");
  return bytes;
}

namespace {

platform::Result<void> print_on(const std::string& printer_file,
                                const model::ProgrammingData& data) {
  platform::Result<std::unique_ptr<platform::Printer>> opened =
      platform::open_printer(printer_file);
  // A printer that cannot be opened fails before anything is printed.
  if (!opened) return opened.failure();
  platform::Printer& printer = *opened.value();
  printer.print_line(files::printer_test_line);
  // After each report line the code waits until the printer has taken it; the test line is not
  // waited on separately. The first failed wait ends the listing and is returned, so
  // end_of_listing is not sent.
  for (const files::ReportLine& line : files::report_listing(data)) {
    printer.print_line(line.text);
    if (platform::Result<void> taken = platform::wait_until_taken(printer); !taken) return taken;
  }
  printer.end_of_listing();
  // The wait after end_of_listing gives the result of the whole print.
  return platform::wait_until_taken(printer);
}

}  // namespace

int print_command(Console& console, const PrintArguments& arguments,
                  const std::string& printer_file) {
  const std::string& output = arguments.output;
  // Checked before the file is loaded, so the conflict is reported without reading anything.
  if (!output.empty() && !printer_file.empty())
    return report_failure(console, "print", "give --output or --printer, not both");
  const LoadedFile loaded = load_data_file(console, arguments.path);
  if (!loaded) return report_failure(console, arguments.path, loaded.failure().reason);
  // The printer path ignores --overwrite, and every printer failure gets the same message whatever
  // its reason.
  if (!printer_file.empty())
    return print_on(printer_file, loaded.value()).ok()
               ? exit_success
               : report_failure(console, printer_file, "Printer fault: it cannot be written");
  // Otherwise the whole listing is written at once, to the --output file or to standard output
  // when none is named.
  return may_replace(console, output, arguments.overwrite) &&
                 write_output(console, output, listing_bytes(loaded.value()))
             ? exit_success
             : exit_usage_or_io;
}

}  // namespace cli
