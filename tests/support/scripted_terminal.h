// SPDX-License-Identifier: GPL-3.0-or-later
// A terminal for tests: a queue of events to deliver, the last screen shown kept as text and
// the cursor it showed. A script that runs out is answered as a user who leaves: each
// command unwinds through its own Cancel paths and the main loop ends.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace testing_support {

class ScriptedTerminal : public platform::Terminal {
 public:
  // Queue a key by name, a plain character, Alt+letter, every byte of a text, or a click.
  ScriptedTerminal& key(platform::KeyName name);
  ScriptedTerminal& ch(char c);
  ScriptedTerminal& alt(char letter);
  ScriptedTerminal& type(std::string_view text);
  ScriptedTerminal& click(int row, int col);
  // Ctrl-X on the size message of a terminal too small for the program.
  ScriptedTerminal& leave();
  // The user types nothing for a while: a wait with a time limit ends with its time up
  // (any other wait takes it as nothing and waits on).
  ScriptedTerminal& idle();
  // A terminal of `rows` lines: 24 shows all but the bottom row.
  void set_shown_rows(int rows) { shown_rows_ = rows; }
  int shown_rows() const override { return shown_rows_; }
  // A key typed only once the program waits for the keyboard together with something else
  // (wait_for_event): looks without waiting do not see it before.
  ScriptedTerminal& key_while_waiting(platform::KeyName name);

  // Once the script has run out, every further wait is answered with Esc, and the main
  // loop's wait for a command with Ctrl-X (Exit) and then Enter, which confirms the exit
  // question. A command that keeps asking (beyond a generous number of answers) fails the
  // test: it would never let the user go.
  platform::Event next_event(int timeout_ms) override;
  // A wait for a command with a time limit ends with the time up once the script has run out
  // (the screen of that moment is kept), and the next one without a limit gets Ctrl-X.
  platform::Event next_command_event(int timeout_ms) override;
  // True at once while the script holds an event or a key typed while waiting, or when it
  // has run out and nothing else is waited for (the answer is Esc); otherwise waits for
  // `also` for real (a printer in a test is a real file or process).
  bool wait_for_event(const platform::WakeUp& also) override;
  // After the script has run out, what the program shows and beeps while it unwinds is not
  // kept: the screen, cursor, show count and beeps stay those of the moment the program
  // waited for more than the script held, until the test has read them (or queues an
  // event): the next command's screens are kept again.
  void show(const platform::ScreenCells& cells, platform::Cursor cursor) override;
  void beep() override {
    if (keeping()) ++beeps_;
  }
  // Whether the program waited for more than the script held.
  bool ran_out() const {
    seen();
    return ran_out_;
  }
  // Called when the program first waits for more than the script holds: a test looks there
  // at what only stands while the program waits (the toolkit's button states, say).
  std::function<void()> on_run_out;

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
  platform::Cursor cursor() const {
    seen();
    return cursor_;
  }
  int beeps() const {
    seen();
    return beeps_;
  }
  int show_count() const {
    seen();
    return shows_;
  }
  std::size_t pending() const { return events_.size(); }

  // Called after every show: a test looks at the screens a long command shows on its way.
  std::function<void()> on_show;

 private:
  platform::Event answer_when_run_out(platform::KeyName name, char ch = 0);
  // Marks the script as run out (the first time: on_run_out) and counts the answer.
  void note_run_out();
  void queue(const platform::Event& e);
  void seen() const { observed_ = true; }
  // Whether what the program shows now is kept: always before the script runs out; after
  // it, again once the test has read what the program showed then.
  bool keeping();

  std::deque<platform::Event> events_;
  bool ran_out_ = false;
  bool answer_ready_ = false;      // wait_for_event promised the next look an answer
  bool confirm_exit_ = false;      // Ctrl-X was answered: the exit question comes next
  int answers_ = 0;                // given since the script ran out
  mutable bool observed_ = false;  // the test has read the terminal since the script ran out
  std::deque<platform::Event> while_waiting_;
  platform::ScreenCells shown_{};
  platform::Cursor cursor_{};
  int beeps_ = 0;
  int shows_ = 0;
  int shown_rows_ = platform::screen_rows;
};

}  // namespace testing_support
