// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo stacks of the history.
#include "app/history.h"

#include <utility>

namespace app {

void History::record(std::string name, DataState before) {
  // Remembering the origin of `before` lets the next share reuse it for the state that follows.
  remember(before);
  // A new change starts a fresh line of edits, so the steps that were undone can no longer be
  // redone.
  redo_.clear();
  // Adding a step when 100 are already held makes 101, and the trim below drops the oldest.
  undo_.push_back({std::move(name), std::move(before)});
  while (undo_.size() > kept_steps) undo_.pop_front();
}

std::optional<History::Step> History::undo(DataState now) {
  return take_last(undo_, redo_, std::move(now));
}

std::optional<History::Step> History::redo(DataState now) {
  return take_last(redo_, undo_, std::move(now));
}

std::optional<History::Step> History::take_last(std::deque<Step>& from, std::deque<Step>& to,
                                                DataState now) {
  // Undo and redo are mirror images: undo moves a step from undo_ to redo_, and redo moves it
  // back.
  if (from.empty()) return std::nullopt;
  Step step = std::move(from.back());
  from.pop_back();
  // The state being put back is now the newest, so the next share compares against its origin.
  remember(step.state);
  // The state now is kept under the same name, so moving the other way brings it back.
  to.push_back({step.name, std::move(now)});
  return step;
}

std::shared_ptr<const DataOrigin> History::share(const std::string& data_source,
                                                 const SourceFile& source_file,
                                                 const model::ProgrammingData& source_data) {
  // Only the newest origin is compared. An older equal origin still gets a new object.
  if (newest_origin_ && newest_origin_->data_source == data_source &&
      newest_origin_->source_file == source_file && newest_origin_->source_data == source_data)
    return newest_origin_;
  return std::make_shared<const DataOrigin>(DataOrigin{data_source, source_file, source_data});
}

bool History::open_step() {
  // While a step is open, a nested caller gets false and leaves the flag alone.
  if (step_open_) return false;
  step_open_ = true;
  return true;
}

}  // namespace app
