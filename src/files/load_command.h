// File > Load (F4) and File > Delete: a data file chosen from the list is read into the data
// set, or removed after a question.
#pragma once

#include "shell/app.h"

namespace files {

// Replaces the data set with the chosen file. A file of another radio or with an impossible
// group layout changes nothing; a file that ends early loads as far as it goes, and the user
// is told so. The caller sets the band marks afterwards.
void load_command(shell::App& app);

void delete_command(shell::App& app);

}  // namespace files
