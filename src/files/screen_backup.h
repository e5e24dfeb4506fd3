// SPDX-License-Identifier: GPL-3.0-or-later
// Before a load or a read replaces the data set: the data on screen is kept in BACKUP/ when it
// exists nowhere else (changed, or its file gone or holding other bytes now), so that no
// replacement loses work and none leaves a copy of what is on disk anyway.
#pragma once

#include <string>
#include <string_view>

#include "app/app.h"

namespace files {

struct ScreenBackup {
  bool go_on = true;  // false when it could not be kept and the user chose not to replace it
  // For the closing message: "The data on screen before was kept in|BACKUP/SCREEN-...DAT.|"
  // ("" when nothing needed keeping).
  std::string note;
};

// Keeps the data on screen; when that fails, says why and asks whether to replace it with
// `replacement` ("TEST.DAT", "the data read from the radio") all the same.
ScreenBackup keep_data_on_screen(app::App& app, std::string_view replacement);

}  // namespace files
