// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of the data set that the rescue file holds ready: the data file of the data set
// while it has unsaved changes, nothing while it has none.
#pragma once

#include <optional>

#include "app/app.h"
#include "model/programming_data.h"
#include "platform/rescue_file.h"

namespace files {

// Lets the rescue file forget the data when it ends.
class RescueCopy {
 public:
  explicit RescueCopy(platform::RescueFile& file) : file_(file) {}
  ~RescueCopy();
  RescueCopy(const RescueCopy&) = delete;
  RescueCopy& operator=(const RescueCopy&) = delete;

  // Brings the rescue file's data up to date with the data set and its changed mark; the
  // data file is made again only when the data set differs from the one kept last.
  void update(const app::App& app);

 private:
  platform::RescueFile& file_;
  std::optional<model::ProgrammingData> kept_;  // the data set whose data file is kept
};

}  // namespace files
