// Reading NO_COLOR.
#include "platform/colour_preference.h"

#include <cstdlib>

namespace platform {

bool colour_turned_off() {
  return std::getenv("NO_COLOR") != nullptr;
}

}  // namespace platform
