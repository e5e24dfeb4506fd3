// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 program FILE.DAT [--port DEVICE|COM1|COM2] [--radios N] [--yes]`: checks the file,
// then sends its image seven times to one radio or to several in a row, with progress on
// standard error; Ctrl-C stops after the frame in progress.
#pragma once

#include <string>

#include "cli/console.h"
#include "cli/transfer_services.h"

namespace cli {

struct ProgramArguments {
  std::string path;
  LinkArguments link;
  int radios = 1;
  bool yes = false;  // start every radio without asking for Enter
};

int program_command(Console& console, TransferServices& services, const model::Options& options,
                    const ProgramArguments& arguments);

}  // namespace cli
