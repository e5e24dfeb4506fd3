// SPDX-License-Identifier: GPL-3.0-or-later
// The user's word on colour from the environment: NO_COLOR (https://no-color.org), set to any
// value, asks for a display without colours.
#pragma once

namespace platform {

// True when the environment has NO_COLOR, whatever its value (an empty one too).
bool colour_turned_off();

}  // namespace platform
