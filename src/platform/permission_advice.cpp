// SPDX-License-Identifier: GPL-3.0-or-later
// The advice for a serial device that cannot be opened for lack of permission.
#include "platform/permission_advice.h"

#include <cstdio>

namespace platform {

namespace {

// Each mask needs both of its bits: 0060 is read and write for the group, 0006 for others.
constexpr unsigned group_read_write = 0060;
constexpr unsigned others_read_write = 0006;

// Masking with 07777 drops the file-type bits of st_mode, so 020660 prints as "0660". Eight bytes
// hold four digits and the terminator.
std::string octal(unsigned mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", mode & 07777);
  return text;
}

// Returns the text after the last slash, or the whole string if there is none: "/dev/ttyUSB0"
// gives "ttyUSB0".
std::string base_name(const std::string& device) {
  const std::size_t slash = device.rfind('/');
  return slash == std::string::npos ? device : device.substr(slash + 1);
}

}  // namespace

// The cases are tried in order. Others have rw; then the group has rw and is not root, which gives
// the join advice without the facts; then any group other than root; and root last. For example,
// 0660 with group dialout advises joining dialout, while 0600 with group dialout advises granting
// it rw.
std::string permission_advice(const std::string& device, const std::string& owner,
                              const std::string& group, unsigned mode) {
  const std::string facts =
      "It belongs to " + owner + ", group " + group + ", mode " + octal(mode) + ". ";
  if ((mode & others_read_write) == others_read_write)
    return facts + "That lets everyone use it, so something else refuses it (a security policy).";
  if ((mode & group_read_write) == group_read_write && group != "root")
    return "Add yourself to the group " + group + ", then log in again.";
  if (group != "root")
    return facts + "Let the group " + group +
           " read and write it (a udev rule with MODE=\"0660\", " + "or chmod g+rw " + device +
           "), then join " + group + " and log in again.";
  // Joining root would hand out far more than one serial port.
  return facts + "Give it a group of its own with a udev rule, for example KERNEL==\"" +
         base_name(device) + "\", GROUP=\"dialout\", MODE=\"0660\"; then join that group and " +
         "log in again.";
}

}  // namespace platform
