// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue file's copy of the data set: the data file as Save writes it while the data set
// has unsaved changes, nothing once they are saved.
#include "files/rescue_copy.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "files/data_file_writer.h"
#include "support/directory_files.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"

namespace {

// What a run that goes through `steps` and is then ended by SIGHUP leaves as RESCUE.DAT.
std::optional<std::string> rescued_after(
    const std::function<void(app::App&, files::RescueCopy&)>& steps) {
  testing_support::ScratchDirectory dir;
  const pid_t child = ::fork();
  if (child == 0) {
    testing_support::TestApp t;
    platform::RescueFile file({dir.path().string()}, timespec{});
    files::RescueCopy copy(file);
    steps(t.app, copy);
    ::raise(SIGHUP);
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP);
  if (!std::filesystem::exists("RESCUE.DAT")) return std::nullopt;
  return testing_support::file_bytes("RESCUE.DAT");
}

model::ProgrammingData changed_data() {
  model::ProgrammingData data;
  data.record(1).rx_frequency = 450.125;
  return data;
}

TEST(RescueCopy, HoldsTheDataFileOfTheLatestChanges) {
  EXPECT_EQ(rescued_after([](app::App& app, files::RescueCopy& copy) {
              app.data.record(1).rx_frequency = 450.0;
              copy.update(app);
              app.data.record(1).rx_frequency = 450.125;
              copy.update(app);
            }),
            files::data_file_bytes(changed_data()));
}

TEST(RescueCopy, HoldsNothingWithoutUnsavedChanges) {
  EXPECT_EQ(rescued_after([](app::App& app, files::RescueCopy& copy) { copy.update(app); }),
            std::nullopt);
  // Changed, then saved.
  EXPECT_EQ(rescued_after([](app::App& app, files::RescueCopy& copy) {
              app.data.record(1).rx_frequency = 450.125;
              copy.update(app);
              app::set_data_source(app, "TEST.DAT", {});
              copy.update(app);
            }),
            std::nullopt);
}

}  // namespace
