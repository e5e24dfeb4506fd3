// SPDX-License-Identifier: GPL-3.0-or-later
// The words a file failure is told in, line by line, for the windows and for the command
// line alike; each of them chooses how the lines are broken and where they stand.
#pragma once

#include <string>
#include <vector>

#include "platform/failure.h"

namespace files {

// "Disk is full", "Disk is write-protected", "Disk is not ready", the program's own words for
// a read-only file (one line) and a folder that takes no new file (two lines), or else the
// system's reason as one line.
std::vector<std::string> file_failure_lines(const platform::Failure& failure);

}  // namespace files
