// SPDX-License-Identifier: GPL-3.0-or-later
// An App on a scripted terminal, for screen tests: queue keys on `term`, run a command on
// `app`, then read the screen, the data set and the files.
#pragma once

#include "app/app.h"
#include "platform/clock.h"
#include "support/scripted_terminal.h"
#include "ui/toolkit.h"

namespace testing_support {

struct TestApp {
  TestApp() { app.clock = &clock; }
  ScriptedTerminal term;
  ui::Toolkit ui{term};
  platform::FakeClock clock;  // names the backups; transfer tests put their own in its place
  app::App app{ui};
};

}  // namespace testing_support
