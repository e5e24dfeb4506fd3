// A terminal for tests: a queue of events to deliver, the last screen shown kept as text.
// When a command waits for input the script does not hold, ScriptExhausted ends it.
#pragma once

#include <deque>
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
  void show(const platform::ScreenCells& cells) override;
  void beep() override { ++beeps_; }

  // The last screen shown: row 1..25 as 80 bytes of the PC character set.
  std::string row(int r) const;
  std::vector<std::string> rows() const;
  // The row with frames and lines mapped to ASCII (+ - |) for readable comparisons.
  std::string plain_row(int r) const;
  platform::Cell cell(int r, int c) const;
  int beeps() const { return beeps_; }
  int shows() const { return shows_; }
  std::size_t pending() const { return events_.size(); }

 private:
  std::deque<platform::Event> events_;
  std::deque<platform::Event> while_waiting_;
  platform::ScreenCells shown_{};
  int beeps_ = 0;
  int shows_ = 0;
};

}  // namespace testing_support
