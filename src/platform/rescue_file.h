// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue file: when a closed terminal (SIGHUP), SIGTERM or SIGQUIT ends the program while
// the data set has unsaved changes, the data file kept ready here is written as RESCUE.DAT; in
// $HOME when the working folder cannot take it, with RESCUE.DAT.from naming that folder.
#pragma once

#include <time.h>

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// "RESCUE.DAT", then "RESCUE1.DAT" ... "RESCUE9.DAT" (index 0 to 9).
inline constexpr int rescue_name_count = 10;
std::string rescue_name(int index);

// Writes `length` bytes into `folder` under the first rescue name that is free or holds a
// file older than `start`; a file made at or after `start` (another run's rescue) is never
// replaced. The bytes go to a temporary file that is flushed to disk first and then linked
// or renamed into place. Returns the index of the name written, or -1 when the folder cannot
// take it (no file can be written there, or all ten names hold newer files).
// Async-signal-safe: only open, write, fsync, close, lstat, link, rename and unlink.
int write_rescue(const char* folder, const char* bytes, std::size_t length, const timespec& start);

struct RescueNote;

// The rescue of this run: the folders it tries in turn and the moment the run started are
// fixed when it is made. A rescue written to a folder after the first has its origin file
// beside it, naming the first folder. Runs first among the last steps, so the rescue is on disk
// before the terminal is given back. One at a time.
class RescueFile {
 public:
  // The working folder, then $HOME; the start is now.
  RescueFile();
  RescueFile(const std::vector<std::string>& folders, const timespec& start);
  ~RescueFile();
  RescueFile(const RescueFile&) = delete;
  RescueFile& operator=(const RescueFile&) = delete;

  // The data file a rescue writes from now on.
  void keep(std::string bytes);
  // Nothing to rescue: the data set has no unsaved changes.
  void forget();
  // Writes the rescue now, as an ending signal would, and forgets it, so that a signal after
  // it writes no second one; the program goes on. Where it went, or nothing when there was
  // nothing to rescue or no folder took it.
  std::optional<RescueNote> write_now();

 private:
  std::string bytes_;
};

// A rescue file to tell about when the program starts.
struct RescueNote {
  std::string path;  // "RESCUE.DAT" in the working folder, "/home/ann/RESCUE.DAT" elsewhere
  bool in_working_folder = true;
  std::time_t modified = 0;
};

// The newest rescue file of `folder` (names in any letter case), when it is newer than every
// other data file (.DAT) there: nothing was saved in that folder since the rescue.
std::optional<RescueNote> unsaved_rescue(const std::string& folder);

// The rescue a run in the working folder left: the unsaved rescue of the working folder, else
// the newest rescue in $HOME whose origin file ("RESCUE.DAT.from", written with it when the
// working folder could not take it) names the working folder, while no data file was saved
// here since. The folder's state now does not matter.
std::optional<RescueNote> rescue_to_report();

// The rescue at `path` was loaded: the folder it came from no longer tells of it (its origin
// file goes). Nothing for another name.
void forget_rescue_origin(const std::string& path);

}  // namespace platform
