// The print subcommand.
#include "cli/print_command.h"

#include "cli/data_file_io.h"
#include "files/report_listing.h"

namespace cli {

std::string listing_bytes(const shell::ProgrammingData& data) {
  std::string bytes = std::string(files::printer_test_line) + "\r\n";
  for (const files::ReportLine& line : files::report_listing(data)) bytes += line.text + "\r\n";
  return bytes;
}

int print_command(Console& console, const std::string& path, const std::string& output) {
  const LoadedFile loaded = load_data_file(console, path);
  if (!loaded.data) return report_failure(console, path, loaded.problem);
  return write_output(console, output, listing_bytes(*loaded.data)) ? exit_success
                                                                     : exit_usage_or_io;
}

}  // namespace cli
