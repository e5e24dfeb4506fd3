// SPDX-License-Identifier: GPL-3.0-or-later
// A subcommand that ends in an exception nobody expected says so on standard error and fails
// the run, instead of ending in silence.
#include <gtest/gtest.h>

#include <stdexcept>

#include "command_line_fixture.h"

namespace cli {
namespace {

struct UnexpectedFailure : ::testing::Test, cli_testing::CommandLineFixture {};

TEST_F(UnexpectedFailure, IsToldAndFailsTheRun) {
  ports.list = []() -> std::vector<platform::SerialDeviceInfo> {
    throw std::runtime_error("the device list could not be read");
  };
  EXPECT_EQ(run_command_line(console, "ports"), exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: the device list could not be read\n");
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace cli
