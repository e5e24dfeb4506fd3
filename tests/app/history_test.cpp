// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history: steps recorded only for a change, undo and redo of whole states, a new
// change dropping the steps to redo, the hundred steps kept, and the origin shared.
#include "app/history.h"

#include <gtest/gtest.h>

#include "app/change_step.h"
#include "support/test_app.h"

namespace {

using testing_support::TestApp;

// Two things are checked here: an empty scope records no step, and a scope that sets band twice
// but ends in the state it started from records none either. The expected count of zero shows that
// a step is recorded only when the state at the end of the scope differs from the state at its
// start.
TEST(ChangeStep, RecordsOnlyACommandThatChangedSomething) {
  TestApp t;
  app::App& app = t.app;
  { const app::ChangeStep step(app, "Nothing"); }
  {
    const app::ChangeStep step(app, "Back and forth");
    app.data.band = model::band_vhf;
    app.data.band = model::band_uhf;
  }
  EXPECT_EQ(app.history.undo_steps(), 0u);

  struct Case {
    const char* name;
    void (*change)(app::App&);
  };
  // Each case changes a different part of the recorded state: the edited data, the data source
  // name, the source file's bytes, and the source_data baseline. Each case must add one step.
  const Case cases[] = {
      {"data", [](app::App& a) { a.data.record(5).rx_frequency = 450.0; }},
      {"source", [](app::App& a) { a.state.data_source = "TEST.DAT"; }},
      {"source file", [](app::App& a) { a.state.source_file.bytes = "x"; }},
      {"baseline", [](app::App& a) { a.source_data.group_count = 2; }},
  };
  for (const Case& c : cases) {
    // The cases run one after another on the same app, so each case is counted against the count
    // left by the one before it.
    const std::size_t before = app.history.undo_steps();
    {
      const app::ChangeStep step(app, c.name);
      c.change(app);
    }
    EXPECT_EQ(app.history.undo_steps(), before + 1) << c.name;
  }
}

// Because the inner step is nested inside the outer one, it records nothing of its own. The single
// step left undoes both changes together, taking group_count from 4 back to 1, its value before
// the outer scope began.
TEST(ChangeStep, AStepInsideAnotherIsPartOfIt) {
  TestApp t;
  {
    const app::ChangeStep outer(t.app, "Outer");
    t.app.data.group_count = 3;
    {
      const app::ChangeStep inner(t.app, "Inner");
      t.app.data.group_count = 4;
    }
  }
  EXPECT_EQ(t.app.history.undo_steps(), 1u);
  EXPECT_EQ(app::undo_step(t.app), "Outer");
  EXPECT_EQ(t.app.data.group_count, 1);
  // The history is open for the next command.
  {
    const app::ChangeStep next(t.app, "Next");
    t.app.data.group_count = 5;
  }
  // The undo just before this took Outer off the undo list, so the one step counted here is Next
  // alone. This shows that a new step records normally once the nested scopes have closed.
  EXPECT_EQ(t.app.history.undo_steps(), 1u);
}

TEST(ChangeStep, UndoAndRedoPutBackTheDataItsSourceAndTheCurrentChannel) {
  TestApp t;
  app::App& app = t.app;
  app.data.record(1).rx_frequency = 450.0;
  app::set_data_source(app, "TEST.DAT", {"TEST.DAT", "bytes of TEST.DAT"});
  app.data.record(2).rx_frequency = 451.0;  // unsaved
  app.state.current_group = 2;
  app.state.current_channel = 3;
  app.state.current_record = 15;
  {
    const app::ChangeStep step(app, "Load OTHER.DAT");
    app.data = model::ProgrammingData{};
    app::set_data_source(app, "OTHER.DAT", {"OTHER.DAT", "bytes of OTHER.DAT"});
    app.state.current_group = app.state.current_channel = app.state.current_record = 1;
  }
  EXPECT_EQ(app::data_source_line(app), "OTHER.DAT");

  EXPECT_EQ(app::undo_step(app), "Load OTHER.DAT");
  // Record 2 still holds 451.0 in data but 0.0 in the source_data baseline. That difference is
  // what the "(changed)" mark on the source line reflects.
  EXPECT_EQ(app::data_source_line(app), "TEST.DAT (changed)");
  EXPECT_EQ(app.state.source_file.bytes, "bytes of TEST.DAT");
  EXPECT_EQ(app.data.record(2).rx_frequency, 451.0);
  EXPECT_EQ(app.source_data.record(2).rx_frequency, 0.0);
  EXPECT_EQ(app.state.current_group, 2);
  EXPECT_EQ(app.state.current_channel, 3);
  EXPECT_EQ(app.state.current_record, 15);
  // Only one step was recorded, so nothing is left to undo.
  EXPECT_EQ(app::undo_step(app), std::nullopt);

  EXPECT_EQ(app::redo_step(app), "Load OTHER.DAT");
  EXPECT_EQ(app::data_source_line(app), "OTHER.DAT");
  EXPECT_EQ(app.state.source_file.path, "OTHER.DAT");
  EXPECT_EQ(app.data, model::ProgrammingData{});
  EXPECT_EQ(app.state.current_record, 1);
  EXPECT_EQ(app::redo_step(app), std::nullopt);
}

TEST(History, ANewChangeDropsTheStepsToRedo) {
  TestApp t;
  app::App& app = t.app;
  for (int count = 2; count <= 4; ++count) {
    const app::ChangeStep step(app, "Groups " + std::to_string(count));
    app.data.group_count = static_cast<std::int16_t>(count);
  }
  EXPECT_EQ(app::undo_step(app), "Groups 4");
  EXPECT_EQ(app::undo_step(app), "Groups 3");
  EXPECT_EQ(app.history.redo_steps(), 2u);
  {
    const app::ChangeStep step(app, "Band");
    app.data.band = model::band_vhf;
  }
  // Recording the Band step drops the two steps that were waiting to be redone.
  EXPECT_EQ(app.history.redo_steps(), 0u);
  EXPECT_EQ(app::redo_step(app), std::nullopt);
  EXPECT_EQ(app::undo_step(app), "Band");
  EXPECT_EQ(app::undo_step(app), "Groups 2");
  EXPECT_EQ(app.data.group_count, 1);
}

TEST(History, KeepsTheLastHundredSteps) {
  TestApp t;
  app::App& app = t.app;
  for (int i = 1; i <= 130; ++i) {
    const app::ChangeStep step(app, "Step " + std::to_string(i));
    app.data.record(1).rx_frequency = 400.0 + i;
  }
  // After 130 steps, only the newest kept_steps remain. Undoing all of them stops at Step 31,
  // which puts back the value Step 30 left: 400 + 30 = 430.
  EXPECT_EQ(app.history.undo_steps(), app::History::kept_steps);
  std::optional<std::string> last;
  while (const std::optional<std::string> name = app::undo_step(app)) last = name;
  EXPECT_EQ(last, "Step 31");
  EXPECT_EQ(app.data.record(1).rx_frequency, 430.0);
  EXPECT_EQ(app.history.redo_steps(), app::History::kept_steps);
}

TEST(History, StepsShareTheOriginTheyHaveInCommon) {
  TestApp t;
  app::App& app = t.app;
  app::set_data_source(app, "TEST.DAT", {"TEST.DAT", std::string(20000, 'x')});
  for (int i = 1; i <= 3; ++i) {
    const app::ChangeStep step(app, "Edit");
    app.data.record(i).rx_frequency = 450.0;
  }
  // This test calls History::undo directly instead of undo_step. It applies each returned state
  // with put_back, so the next undo starts from the state just restored. All three steps must
  // carry an origin equal to the present one, which includes the 20000-byte source file.
  const app::DataState now = app::data_state(app);
  for (int i = 0; i < 3; ++i) {
    std::optional<app::History::Step> step = app.history.undo(app::data_state(app));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->state.origin, now.origin);
    app::put_back(app, step->state);
  }
}

}  // namespace
