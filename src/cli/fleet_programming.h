// SPDX-License-Identifier: GPL-3.0-or-later
// Programming a fleet: one programming run per port at the same time, each radio started by
// its port's key (or --yes for the first), its own ANI code counted up from --ani-from, and
// a row in the fleet log as it ends.
#pragma once

#include "cli/console.h"
#include "cli/program_command.h"
#include "cli/transfer_services.h"

namespace cli {

// The most ports a fleet takes: one number key each.
inline constexpr int max_fleet_ports = 9;

// 0 when every radio is complete; 130 after Ctrl-C; 2 when a radio failed, a radio was never
// started (standard input ended), the log could not take a row, or nothing could start.
int program_fleet(Console& console, TransferServices& services, const model::Options& options,
                  const ProgramArguments& arguments);

}  // namespace cli
