// SPDX-License-Identifier: GPL-3.0-or-later
// The advice for a serial device the user may not open: the group only when it may read and
// write the device, otherwise the owner, the mode and a way to let a group use it.
#include "platform/permission_advice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Case {
  const char* device;
  const char* owner;
  const char* group;
  unsigned mode;
  const char* advice;
};

TEST(PermissionAdvice, NamesTheGroupOnlyWhenItMayReadAndWrite) {
  const Case cases[] = {
      {"/dev/ttyUSB0", "root", "dialout", 0660,
       "Add yourself to the group dialout, then log in again."},
      {"/dev/ttyS0", "root", "uucp", 0620 | 0040,
       "Add yourself to the group uucp, then log in again."},
      // The group may only write (as for a terminal's tty group) or only read.
      {"/dev/ttyUSB0", "root", "dialout", 0620,
       "It belongs to root, group dialout, mode 0620. Let the group dialout read and write it "
       "(a udev rule with MODE=\"0660\", or chmod g+rw /dev/ttyUSB0), then join dialout and log "
       "in again."},
      {"/dev/ttyACM0", "modem", "plugdev", 0640,
       "It belongs to modem, group plugdev, mode 0640. Let the group plugdev read and write it "
       "(a udev rule with MODE=\"0660\", or chmod g+rw /dev/ttyACM0), then join plugdev and log "
       "in again."},
      // Never the group root, whatever its bits.
      {"/dev/ttyUSB1", "root", "root", 0600,
       "It belongs to root, group root, mode 0600. Give it a group of its own with a udev rule, "
       "for example KERNEL==\"ttyUSB1\", GROUP=\"dialout\", MODE=\"0660\"; then join that group "
       "and log in again."},
      {"/dev/ttyUSB1", "root", "root", 0660,
       "It belongs to root, group root, mode 0660. Give it a group of its own with a udev rule, "
       "for example KERNEL==\"ttyUSB1\", GROUP=\"dialout\", MODE=\"0660\"; then join that group "
       "and log in again."},
      // Everyone may use it: the refusal comes from elsewhere.
      {"/dev/ttyUSB0", "root", "dialout", 0666,
       "It belongs to root, group dialout, mode 0666. That lets everyone use it, so something "
       "else refuses it (a security policy)."},
      // Owner and group without names are shown by number; the file type bits are left out.
      {"/dev/ttyUSB2", "1001", "1002", 020600,
       "It belongs to 1001, group 1002, mode 0600. Let the group 1002 read and write it (a udev "
       "rule with MODE=\"0660\", or chmod g+rw /dev/ttyUSB2), then join 1002 and log in again."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(permission_advice(c.device, c.owner, c.group, c.mode), c.advice)
        << c.device << " " << c.owner << ":" << c.group << " " << std::oct << c.mode;
}

}  // namespace
}  // namespace platform
