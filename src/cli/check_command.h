// `mdx4710 check FILE.DAT`: loads a data file and runs the data check that precedes every
// programming run; prints the channel step found or what is wrong and where.
#pragma once

#include <string>

#include "cli/console.h"
#include "shell/programming_data.h"
#include "transfer/data_check.h"

namespace cli {

// The check's outcome as one line: "reference frequency 6.25 kHz", or the check's message
// with the group, channel and frequencies at fault.
std::string check_report(const shell::ProgrammingData& data, const transfer::CheckOutcome& outcome);

// 0 when the data can be sent, 1 when the check fails or the file cannot be used as it is,
// 2 when the file cannot be read.
int check_command(Console& console, const std::string& path);

}  // namespace cli
