// SPDX-License-Identifier: GPL-3.0-or-later
// The commands' side of the undo history: a scope around a command that may change the data,
// and undo and redo, which put a step's data, its origin and its current channel back.
#pragma once

#include <optional>
#include <string>

#include "app/app.h"

namespace app {

// What the user sees of the data now, as a step of the history keeps it.
DataState data_state(App& app);
// Puts `state` back: the data set, its source, the baseline of the changed mark and the
// current group and channel. The caller sets the band marks.
void put_back(App& app, const DataState& state);

// Lives as long as a command that may change the data: when it ends with the data set, its
// source or its baseline changed, the state before is recorded as one step named after the
// command. Opened inside another, it records nothing: the outer command's step takes in
// everything.
class ChangeStep {
 public:
  ChangeStep(App& app, std::string name);
  ~ChangeStep();
  ChangeStep(const ChangeStep&) = delete;
  ChangeStep& operator=(const ChangeStep&) = delete;

 private:
  App& app_;
  std::string name_;
  std::optional<DataState> before_;  // none in a step opened inside another
};

// Undoes the last step, or redoes the last step undone: the step's name, none when there is
// nothing to undo or redo.
std::optional<std::string> undo_step(App& app);
std::optional<std::string> redo_step(App& app);

}  // namespace app
