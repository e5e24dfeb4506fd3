// SPDX-License-Identifier: GPL-3.0-or-later
// Reading NO_COLOR.
#include "platform/colour_preference.h"

#include <cstdlib>

namespace platform {

bool colour_turned_off() {
  return std::getenv("NO_COLOR") != nullptr;
}

}  // namespace platform
