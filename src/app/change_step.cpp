// SPDX-License-Identifier: GPL-3.0-or-later
// Taking and putting back the state of the data, and the scope that records a step.
#include "app/change_step.h"

#include <utility>

namespace app {

namespace {

// Compares every part that a step puts back, except the current group, channel and record. If a
// command only moves the cursor, no step is recorded for it.
bool same_data(const DataState& state, const App& app) {
  return state.data == app.data && state.origin->data_source == app.state.data_source &&
         state.origin->source_file == app.state.source_file &&
         state.origin->source_data == app.source_data;
}

}  // namespace

// The origin is fetched through History::share. While the source, its file and its baseline stay
// unchanged, successive states hold one shared DataOrigin and do not each carry their own copy of
// source_data.
DataState data_state(App& app) {
  return DataState{
      .data = app.data,
      .origin = app.history.share(app.state.data_source, app.state.source_file, app.source_data),
      .current_group = app.state.current_group,
      .current_channel = app.state.current_channel,
      .current_record = app.state.current_record,
  };
}

// The origin's three fields go back together with the data. data_changed compares data with
// source_data, so the changed mark shows again exactly as it did with that state.
void put_back(App& app, const DataState& state) {
  app.data = state.data;
  app.source_data = state.origin->source_data;
  app.state.data_source = state.origin->data_source;
  app.state.source_file = state.origin->source_file;
  app.state.current_group = state.current_group;
  app.state.current_channel = state.current_channel;
  app.state.current_record = state.current_record;
}

ChangeStep::ChangeStep(App& app, std::string name) : app_(app), name_(std::move(name)) {
  // Only the outermost scope gets true from open_step. A nested scope leaves before_ empty, so its
  // destructor does nothing.
  if (app.history.open_step()) before_ = data_state(app);
}

ChangeStep::~ChangeStep() {
  // A scope that opened no step must not close one, or the outer command's step would be closed
  // early.
  if (!before_) return;
  app_.history.close_step();
  if (!same_data(*before_, app_)) app_.history.record(std::move(name_), std::move(*before_));
}

std::optional<std::string> undo_step(App& app) {
  // The state now is handed over as `now`, so the opposite command can return to it.
  std::optional<History::Step> step = app.history.undo(data_state(app));
  if (!step) return std::nullopt;
  put_back(app, step->state);
  return std::move(step->name);
}

std::optional<std::string> redo_step(App& app) {
  std::optional<History::Step> step = app.history.redo(data_state(app));
  if (!step) return std::nullopt;
  put_back(app, step->state);
  return std::move(step->name);
}

}  // namespace app
