// SPDX-License-Identifier: GPL-3.0-or-later
// File > Print (F5): the report on the default print queue or the --printer file, with Esc to
// stop and "Printer fault|" when the printer cannot take it.
#pragma once

#include "app/app.h"

namespace files {

void print_command(app::App& app);

}  // namespace files
