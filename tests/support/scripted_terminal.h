// SPDX-License-Identifier: GPL-3.0-or-later
// A terminal for tests: a queue of events to deliver, the last screen shown kept as text and
// the cursor it showed.
// When a command waits for input the script does not hold, ScriptExhausted ends it.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace testing_support {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the test script has no more events") {}
};

class ScriptedTerminal : public platform::Terminal {
 public:
  // Queue a key by name, a plain character, Alt+letter, every byte of a text, or a click.
  ScriptedTerminal& key(platform::KeyName name);
  ScriptedTerminal& ch(char c);
  ScriptedTerminal& alt(char letter);
  ScriptedTerminal& type(std::string_view text);
  ScriptedTerminal& click(int row, int col);
  // A key typed only once the program waits for the keyboard together with something else
  // (wait_for_event): looks without waiting do not see it before.
  ScriptedTerminal& key_while_waiting(platform::KeyName name);

  platform::Event next_event(int timeout_ms) override;
  // True at once while the script holds an event or a key typed while waiting; otherwise
  // waits for `also` for real (a printer in a test is a real file or process), and a wait for
  // nothing at all ends the script.
  bool wait_for_event(const platform::WakeUp& also) override;
  void show(const platform::ScreenCells& cells, platform::Cursor cursor) override;
  void beep() override { ++beeps_; }

  // The last screen shown: row 1..25 as 80 bytes of the PC character set.
  std::string row(int r) const;
  std::vector<std::string> rows() const;
  // The row as an ASCII terminal shows it: frames and lines + - |, the scroll bar . and #.
  std::string plain_row(int r) const;
  // Rows top..bottom, columns left..right (inclusive) as plain text to compare whole windows
  // with a raw string literal: a newline, then each row without its trailing blanks and a
  // newline, so the literal's rows start on lines of their own:
  //   EXPECT_EQ(term.picture(9, 34, 11, 40), R"(
  //   +-----+
  //   | ON  |
  //   +-----+
  //   )");
  std::string picture(int top, int left, int bottom, int right) const;
  // Whether some row of the screen, read as plain_row, holds the text.
  bool shows(std::string_view text) const;
  platform::Cell cell(int r, int c) const;
  // Where the last show put the terminal's cursor (hidden, or a screen position).
  platform::Cursor cursor() const { return cursor_; }
  int beeps() const { return beeps_; }
  int show_count() const { return shows_; }
  std::size_t pending() const { return events_.size(); }

  // Called after every show: a test looks at the screens a long command shows on its way.
  std::function<void()> on_show;

 private:
  std::deque<platform::Event> events_;
  std::deque<platform::Event> while_waiting_;
  platform::ScreenCells shown_{};
  platform::Cursor cursor_{};
  int beeps_ = 0;
  int shows_ = 0;
};

}  // namespace testing_support
