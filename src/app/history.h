// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo history of a run: whole states of what the user sees of the data, one for
// each command that changed it, the last hundred kept.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "model/programming_data.h"

namespace app {

// The file that held the data set as it was last loaded, saved or read, and its bytes then.
struct SourceFile {
  std::string path;  // the data file or a reading's BACKUP/READ-...DAT; "" when none holds it
  std::string bytes;
  bool operator==(const SourceFile&) const = default;
};

// Where the data set came from and what its changed mark compares it with. The steps of a
// history share one as long as the commands between them leave it as it is.
struct DataOrigin {
  std::string data_source;  // as the bottom row names it
  SourceFile source_file;
  model::ProgrammingData source_data;
  bool operator==(const DataOrigin&) const = default;
};

// What a step of the history puts back: the data set, its origin, and the channel that was
// current with it (so that the current group and channel always exist in the data).
struct DataState {
  model::ProgrammingData data;
  std::shared_ptr<const DataOrigin> origin;
  int current_group = 1;
  int current_channel = 1;
  int current_record = 1;
};

class History {
 public:
  // How many steps back the history reaches; the oldest goes when a newer one comes.
  static constexpr std::size_t kept_steps = 100;

  struct Step {
    std::string name;  // the command's short name: "Clear channels", "Load TEST.DAT"
    DataState state;
  };

  // `before` is the state a command named `name` changed: it can be undone, and whatever was
  // undone before it can no longer be redone.
  void record(std::string name, DataState before);
  // The step last recorded or redone, with the state to put back; `now` is kept to redo it.
  // None when there is nothing to undo.
  std::optional<Step> undo(DataState now);
  // The step last undone, with the state to put back; `now` is kept to undo it again. None
  // when there is nothing to redo.
  std::optional<Step> redo(DataState now);
  std::size_t undo_steps() const { return undo_.size(); }
  std::size_t redo_steps() const { return redo_.size(); }

  // The origin of the history's newest state when it equals `origin`, so that the steps share
  // it; otherwise a new one.
  std::shared_ptr<const DataOrigin> share(const std::string& data_source,
                                          const SourceFile& source_file,
                                          const model::ProgrammingData& source_data);

  // A command that changes the data may run another that does (a step is recorded only by the
  // outermost): open_step is false when a step is open already, close_step ends the open one.
  bool open_step();
  void close_step() { step_open_ = false; }

 private:
  // The last step of `from`, its state to put back; `now` goes on `to` under its name.
  std::optional<Step> take_last(std::deque<Step>& from, std::deque<Step>& to, DataState now);
  void remember(const DataState& state) { newest_origin_ = state.origin; }

  std::deque<Step> undo_;  // oldest first
  std::deque<Step> redo_;  // the step to redo next last
  std::shared_ptr<const DataOrigin> newest_origin_;
  bool step_open_ = false;
};

}  // namespace app
