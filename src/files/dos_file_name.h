// SPDX-License-Identifier: GPL-3.0-or-later
// The characters DOS refused in the name of a file it was to make: a name the save takes
// must be one DOS would have written.
#pragma once

#include <string_view>

namespace files {

// Whether `name` holds a character DOS refused when it made a file:
// " * + , / : ; < = > ? [ \ ] | and the control characters.
bool dos_refuses_name(std::string_view name);

}  // namespace files
