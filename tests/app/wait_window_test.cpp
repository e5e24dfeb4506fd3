// SPDX-License-Identifier: GPL-3.0-or-later
// The "Please Wait" window closes with the scope that opened it: at its end, on an early
// return and when an exception leaves it, and once only when it was closed before.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/app.h"
#include "support/test_app.h"

namespace {

struct WaitWindow : ::testing::Test {
  testing_support::TestApp t;
  void SetUp() override { t.app.ui.init_windows(); }
  bool shown(std::string_view text) {
    t.app.ui.refresh();
    return t.term.shows(text);
  }
};

// Opens the window and leaves before its end when `early`.
int work(app::App& app, bool early) {
  const app::WaitWindow wait = app::show_wait_window(app, "....Working....", "Please Wait");
  if (early) return 1;
  return 2;
}

TEST_F(WaitWindow, ClosesAtTheEndOfItsScopeAndOnAnEarlyReturn) {
  for (const bool early : {false, true}) {
    work(t.app, early);
    EXPECT_EQ(t.app.ui.current_window(), 0) << early;
    EXPECT_FALSE(shown("Please Wait")) << early;
  }
}

TEST_F(WaitWindow, ClosesWhenAnExceptionLeavesItsScope) {
  try {
    const app::WaitWindow wait = app::show_wait_window(t.app, "....Working....", "Please Wait");
    EXPECT_TRUE(shown("Please Wait"));
    throw std::runtime_error("the terminal has gone away");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(t.app.ui.current_window(), 0);
  EXPECT_FALSE(shown("Please Wait"));
}

TEST_F(WaitWindow, ClosedEarlyItLeavesTheNextWindowOpen) {
  int handle = 0;
  {
    app::WaitWindow wait = app::show_wait_window(t.app, "....Working....", "Please Wait");
    handle = t.app.ui.current_window();
    wait.close();
    EXPECT_FALSE(shown("Please Wait"));
    // A message box after the wait takes the handle the wait window had.
    t.app.ui.open_window(handle, ui::Rect{.top = 6, .left = 20, .bottom = 9, .right = 60});
  }
  EXPECT_TRUE(t.app.ui.window_open(handle));
}

TEST_F(WaitWindow, AMovedGuardClosesOnce) {
  int handle = 0;
  {
    app::WaitWindow outer = [&] {
      app::WaitWindow inner = app::show_wait_window(t.app, "....Working....", "Please Wait");
      handle = t.app.ui.current_window();
      return inner;
    }();
    EXPECT_TRUE(t.app.ui.window_open(handle));
  }
  EXPECT_FALSE(t.app.ui.window_open(handle));
}

TEST_F(WaitWindow, ItsProgressLineIsReplacedWhileItIsOpen) {
  app::WaitWindow wait = app::show_wait_window(t.app, "....Working....", "Please Wait", "< ESC >");
  wait.set_line(4, "1,000 of 17,424 bytes");
  EXPECT_TRUE(t.term.shows("1,000 of 17,424 bytes"));
  wait.set_line(4, "2,000 of 17,424 bytes");
  EXPECT_FALSE(t.term.shows("1,000 of 17,424 bytes"));
  EXPECT_TRUE(t.term.shows("2,000 of 17,424 bytes"));
  wait.close();
  wait.set_line(4, "after the close");
  EXPECT_FALSE(shown("after the close"));
}

}  // namespace
