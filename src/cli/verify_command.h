// `mdx4710 verify FILE.DAT [--port ...]`: reads a radio and compares its image with the one
// the file produces; every record that differs is listed by what it holds.
#pragma once

#include <string>

#include "cli/console.h"
#include "cli/transfer_services.h"

namespace cli {

struct VerifyArguments {
  std::string path;
  LinkArguments link;
  bool yes = false;  // wait for the radio at once, without asking for Enter
};

// 0 when the radio holds exactly the file's image, 1 when they differ.
int verify_command(Console& console, TransferServices& services, const model::Options& options,
                   const VerifyArguments& arguments);

}  // namespace cli
