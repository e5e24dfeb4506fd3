// SPDX-License-Identifier: GPL-3.0-or-later
// A test app with the readers the common data screen tests share: text at a screen
// position and whether a cell shows inverse video (window text colours 0 on 7 swapped).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/test_app.h"

namespace common_test {

struct CommonScreen {
  testing_support::TestApp t;
  testing_support::ScriptedTerminal& term = t.term;
  app::App& app = t.app;

  std::string text(int row, int col, int length) const {
    return term.plain_row(row).substr(static_cast<std::size_t>(col - 1),
                                      static_cast<std::size_t>(length));
  }
  bool inverse(int row, int col) const { return term.cell(row, col).attr == 0x07; }
  bool normal(int row, int col) const { return term.cell(row, col).attr == 0x70; }
};

}  // namespace common_test
