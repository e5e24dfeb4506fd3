// SPDX-License-Identifier: GPL-3.0-or-later
// The list of data files in the current directory from which Load and Delete pick one.
#pragma once

#include "app/app.h"

namespace files {

inline constexpr const char* no_file = "NO FILE";

// Sets app.state.file_name to the chosen name, to "NO FILE" when the directory holds no data
// file, or to "" when the user cancelled (or the directory could not be read; that is said).
void choose_data_file(app::App& app);

// The message of Load and Delete when there is nothing to choose from.
void show_no_data_file(app::App& app);

}  // namespace files
