// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 verify FILE.DAT [--port ...] [--records]`: reads a radio and compares what it holds
// with what the file would program, value by value, and in hex where no value explains it.
#pragma once

#include <string>

#include "cli/console.h"
#include "cli/transfer_services.h"

namespace cli {

struct VerifyArguments {
  std::string path;
  LinkArguments link;
  bool records = false;         // the hex lines of every record that differs
  bool accept_damaged = false;  // compare an image that arrived damaged as it is
  std::string ani = {};         // --ani: the radio was programmed with this ANI code
};

// 0 when the radio holds exactly the file's image, 1 when they differ.
int verify_command(Console& console, TransferServices& services, const model::Options& options,
                   const VerifyArguments& arguments);

}  // namespace cli
