// SPDX-License-Identifier: GPL-3.0-or-later
// Which terminals the full-screen program refuses, and that each refusal says why and what to
// set instead.
#include "platform/terminal_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::TerminalFacts;
using platform::TermLookup;

TerminalFacts xterm() {
  TerminalFacts facts;
  facts.term = "xterm";
  facts.cursor_addressing = true;
  facts.width = 80;
  facts.height = 24;
  return facts;
}

TEST(TerminalCheck, DrivableTerminalsPass) {
  EXPECT_EQ(platform::terminal_refusal(xterm()), "");
  // A window smaller than 80x24 may still grow: the program waits for it.
  TerminalFacts small = xterm();
  small.width = 40;
  small.height = 12;
  EXPECT_EQ(platform::terminal_refusal(small), "");
  // A console whose size never changes is fine when it is big enough.
  TerminalFacts console = xterm();
  console.size_fixed = true;
  EXPECT_EQ(platform::terminal_refusal(console), "");
}

TEST(TerminalCheck, RefusalsNameTheReasonAndTheTermToSet) {
  struct Case {
    const char* what;
    TerminalFacts facts;
    const char* reason;
  };
  TerminalFacts unset = xterm();
  unset.term = "";
  TerminalFacts unknown = xterm();
  unknown.term = "nosuch";
  unknown.lookup = TermLookup::unknown;
  TerminalFacts no_database = xterm();
  no_database.lookup = TermLookup::no_database;
  TerminalFacts hardcopy = xterm();
  hardcopy.term = "tty33";
  hardcopy.lookup = TermLookup::hardcopy;
  TerminalFacts dumb = xterm();
  dumb.term = "dumb";
  dumb.cursor_addressing = false;
  TerminalFacts fixed_small = xterm();
  fixed_small.term = "adm3";
  fixed_small.size_fixed = true;
  fixed_small.height = 12;
  const Case cases[] = {
      {"unset", unset, "TERM is not set"},
      {"unknown", unknown, "unknown terminal type TERM=nosuch (no terminfo description)"},
      {"no database", no_database, "no terminfo database to describe TERM=xterm"},
      {"hardcopy", hardcopy, "cannot drive TERM=tty33, a printing terminal without a screen"},
      {"no cursor addressing", dumb, "cannot drive TERM=dumb: it cannot move the cursor"},
      {"fixed and small", fixed_small, "cannot drive TERM=adm3: its screen of 80x12 cannot grow"},
  };
  for (const Case& c : cases) {
    const std::string refusal = platform::terminal_refusal(c.facts);
    EXPECT_EQ(refusal.rfind(c.reason, 0), 0u) << c.what << ": " << refusal;
    EXPECT_NE(refusal.find("TERM=xterm-256color"), std::string::npos) << c.what;
    EXPECT_EQ(refusal.find("mdx4710"), std::string::npos) << c.what << ": main names the program";
  }
}

// The message of a terminal too small for the program fits the width it is shown in.
TEST(SizeMessage, IsBrokenBetweenWordsToTheWidth) {
  struct Case {
    int width, height;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {79,
       30,
       {"needs at least 80x24, now 79x30", "make the window larger, or press Ctrl-X to leave"}},
      {70,
       20,
       {"needs at least 80x24, now 70x20", "make the window larger, or press Ctrl-X to leave"}},
      {30,
       10,
       {"needs at least 80x24, now", "30x10", "make the window larger, or",
        "press Ctrl-X to leave"}},
      {6,
       3,
       {"needs", "at", "least", "80x24,", "now", "6x3", "make", "the", "window", "larger", "or",
        "press", "Ctrl-X", "to", "leave"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::size_message(c.width, c.height), c.lines) << c.width;
}

}  // namespace
