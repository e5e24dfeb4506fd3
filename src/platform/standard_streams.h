// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the program's standard streams are terminals: a progress bar is redrawn in place
// only on a terminal, and binary output is never sent to one.
#pragma once

namespace platform {

bool standard_input_is_terminal();
bool standard_output_is_terminal();
bool standard_error_is_terminal();
// The columns of the terminal on standard error; 0 when it is none or does not say.
int standard_error_columns();

}  // namespace platform
