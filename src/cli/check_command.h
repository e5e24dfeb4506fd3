// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 check FILE.DAT`: loads a data file and runs the data check that precedes every
// programming run; prints the channel step found or what is wrong and where.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/console.h"
#include "model/programming_data.h"
#include "transfer/data_check.h"
#include "transfer/radio_image.h"

namespace cli {

// The check's outcome as one line: "reference frequency 6.25 kHz", or the check's message
// with the group, channel and frequencies at fault.
std::string check_report(const model::ProgrammingData& data, const transfer::CheckOutcome& outcome);

// A data file that passed the check, with the image programming builds from it; `data` is
// empty when the file cannot be used, and `failure` is then the exit code.
struct CheckedFile {
  std::optional<model::ProgrammingData> data;
  transfer::RadioImage image{};
  double reference_frequency = 0.0;  // the channel step the check found
  std::string bytes;                 // the file's bytes as they were loaded
  int failure = 0;
};
// Loads `path` and runs the data check; a failure is told on the console, ending with what
// it means for the caller ("nothing was sent"), when `consequence` is not empty.
CheckedFile load_checked_file(Console& console, const std::string& path,
                              std::string_view consequence);

// 0 when the data can be sent, 1 when the check fails, 2 when the file cannot be used
// (unreadable, not a data file, refused by the loader, ending early).
int check_command(Console& console, const std::string& path);

}  // namespace cli
