// SPDX-License-Identifier: GPL-3.0-or-later
// A screen test of the file commands: an App on a scripted terminal whose current directory
// is a fresh temporary folder for the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/directory_files.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"

namespace files_test {

class FileCommandTest : public ::testing::Test {
 protected:
  testing_support::ScratchDirectory dir;
  testing_support::TestApp t;
  app::App& app = t.app;
  testing_support::ScriptedTerminal& term = t.term;
};

}  // namespace files_test
