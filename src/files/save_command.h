// File > Save (F2): the SAVE DATA UNDER FILE NAME window, the file name rules and the writing
// of the data file, which replaces an older file only once the new one is complete.
#pragma once

#include "app/app.h"

namespace files {

// Shows the save window and, when confirmed, writes the data file. With help_context 100 it
// stores only the display setting.
void save_command(app::App& app);

// The name rules for app.state.file_name: 1 = ask again, 2 = go ahead (".DAT" may have been
// appended).
int check_file_name(app::App& app);

}  // namespace files
