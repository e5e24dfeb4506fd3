// SPDX-License-Identifier: GPL-3.0-or-later
// File > Load (F4) and File > Delete: a data file chosen from the list is read into the data
// set, or removed after a question.
#pragma once

#include "app/app.h"

namespace files {

// Replaces the data set with the chosen file; its header word ("MDX4710" or "VR580") sets
// the radio model. A file of another radio, with a band other than 1 or 2 or with an
// impossible group layout changes nothing; a file that ends early loads as far as it goes,
// and one naming an emergency channel that does not exist loads without it; the user is
// told of both. Before the data set is replaced, the data on screen is kept in BACKUP/ (see
// keep_data_on_screen) and the closing message names it. The file becomes the data's source;
// a rescue loaded is no longer told of in the folder it came from.
// The caller sets the band marks afterwards.
void load_command(app::App& app);

void delete_command(app::App& app);

}  // namespace files
