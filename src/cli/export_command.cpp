// SPDX-License-Identifier: GPL-3.0-or-later
// The export subcommand.
#include "cli/export_command.h"

#include "cli/data_file_io.h"
#include "exchange/channel_plan_export.h"

namespace cli {

int export_command(Console& console, const ExportArguments& arguments) {
  const LoadedFile loaded = load_data_file(console, arguments.path);
  if (!loaded) return report_failure(console, arguments.path, loaded.failure().reason);
  // The && stops at a refused replacement, so then no CSV is built and nothing is written.
  return may_replace(console, arguments.output, arguments.overwrite) &&
                 write_output(console, arguments.output, exchange::channel_plan_csv(loaded.value()))
             ? exit_success
             : exit_usage_or_io;
}

}  // namespace cli
