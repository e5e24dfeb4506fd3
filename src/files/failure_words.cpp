// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the file failures.
#include "files/failure_words.h"

namespace files {

// The three disk kinds and the two kinds worded by the program have fixed lines. Any other kind
// falls through to the system's reason, given as one line.
std::vector<std::string> file_failure_lines(const platform::Failure& failure) {
  using platform::FailureKind;
  // clang-format off
  switch (failure.kind) {
    case FailureKind::disk_full: return {"Disk is full"};
    case FailureKind::write_protected: return {"Disk is write-protected"};
    case FailureKind::not_ready: return {"Disk is not ready"};
    case FailureKind::read_only: return {"the file is read-only."};
    // There are two entries here, so the message box shows this text on two lines.
    case FailureKind::folder_closed:
      return {"the folder takes no new files, and a save needs",
              "room for a new copy beside the old one."};
    default: break;
  }
  // clang-format on
  return {failure.reason};
}

}  // namespace files
