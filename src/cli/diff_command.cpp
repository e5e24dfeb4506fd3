// SPDX-License-Identifier: GPL-3.0-or-later
// The diff subcommand.
#include "cli/diff_command.h"

#include <ostream>

#include "cli/data_file_io.h"
#include "files/data_differences.h"

namespace cli {

// Both files are loaded and each failure is reported before returning, so one run names every
// unusable file. The exit code is exit_success when the files match, exit_check_failed when they
// differ, and exit_usage_or_io when a file fails or standard output was lost.
int diff_command(Console& console, const DiffArguments& arguments) {
  const LoadedFile first = load_data_file(console, arguments.first);
  if (!first) report_failure(console, arguments.first, first.failure().reason);
  const LoadedFile second = load_data_file(console, arguments.second);
  if (!second) report_failure(console, arguments.second, second.failure().reason);
  if (!first || !second) return exit_usage_or_io;

  const std::vector<std::string> differences =
      files::data_differences(first.value(), second.value(), {arguments.first, arguments.second});
  if (differences.empty())
    console.out << arguments.first << " and " << arguments.second << " hold the same data.\n";
  for (const std::string& line : differences) console.out << line << '\n';
  // Flushing first makes a failed write of buffered lines show in the stream state tested next.
  console.out.flush();
  // What was lost is told once, by finish_output, which knows why.
  if (!console.out) return exit_usage_or_io;
  return differences.empty() ? exit_success : exit_check_failed;
}

}  // namespace cli
