// SPDX-License-Identifier: GPL-3.0-or-later
// What to tell a user who may not open a serial device: join its group when that group may
// read and write it, otherwise who owns it, its mode and how to let a group use it.
#pragma once

#include <string>

namespace platform {

// The advice for `device` owned by `owner` and `group` with permission bits `mode` (0660).
// Never advises joining the group root.
std::string permission_advice(const std::string& device, const std::string& owner,
                              const std::string& group, unsigned mode);

}  // namespace platform
