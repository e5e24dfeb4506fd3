// SPDX-License-Identifier: GPL-3.0-or-later
// `mdx4710 read OUT.DAT [--port ...] [--overwrite]`: reads a radio and saves what it holds as a
// data file, written only when the whole image came undamaged (or --accept-damaged) and could
// be decoded. Such a reading is also kept in BACKUP/ as READ-YYYYMMDD-HHMMSS.IMG (the received
// bytes) and .DAT, both or neither; a reading refused as damaged or impossible is not.
#pragma once

#include <string>

#include "cli/console.h"
#include "cli/transfer_services.h"

namespace cli {

struct ReadArguments {
  std::string output;
  LinkArguments link;
  bool overwrite = false;       // replace an existing file
  bool accept_damaged = false;  // take an image that arrived damaged as it is
};

int read_command(Console& console, TransferServices& services, const model::Options& options,
                 const ReadArguments& arguments);

}  // namespace cli
