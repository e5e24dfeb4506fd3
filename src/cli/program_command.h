// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 program FILE.DAT [--port DEVICE|COM1|COM2]... [--radios N] [--yes] [--ani-from
// CODE] [--log FILE]`: checks the file, then sends its image seven times to one radio or to
// several in a row, with progress on standard error; Ctrl-C stops after the frame in
// progress. Several ports, --ani-from or --log program a fleet (fleet_programming.h).
#pragma once

#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/transfer_services.h"

namespace cli {

struct ProgramArguments {
  std::string path;
  LinkArguments link;                        // the first port
  int radios = 0;                            // radios in all; 0: one per port
  bool yes = false;                          // start the first radio (on every port) without asking
  std::vector<std::string> more_ports = {};  // the ports after the first
  std::string ani_from = {};                 // the first radio's ANI code, counted up
  std::string log = {};                      // the fleet log
};

int program_command(Console& console, TransferServices& services, const model::Options& options,
                    const ProgramArguments& arguments);

}  // namespace cli
