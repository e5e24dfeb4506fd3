// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted terminal of the screen tests.
#include "support/scripted_terminal.h"

#include <poll.h>

#include <stdexcept>

#include "platform/pc_charset.h"

namespace testing_support {

using platform::Event;
using platform::KeyName;

namespace {

// Far more answers than any command's way out takes: beyond them it loops.
constexpr int max_answers = 1000;

}  // namespace

// Queuing any event makes the script live again: the run-out state, the pending Enter and the
// answer count all restart.
void ScriptedTerminal::queue(const Event& e) {
  events_.push_back(e);
  ran_out_ = answer_ready_ = confirm_exit_ = false;
  answers_ = 0;
}

// While the script has not run out this is true. After it runs out, it is true only once observed_
// is set, and it then clears the run-out so that a later run-out calls on_run_out again.
bool ScriptedTerminal::keeping() {
  if (!ran_out_) return true;
  if (!observed_) return false;
  ran_out_ = confirm_exit_ = false;
  answers_ = 0;
  return true;
}

ScriptedTerminal& ScriptedTerminal::key(KeyName name) {
  Event e;
  e.kind = Event::Kind::key;
  e.key.name = name;
  queue(e);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::ch(char c) {
  Event e;
  e.kind = Event::Kind::key;
  e.key.name = KeyName::character;
  e.key.ch = static_cast<std::uint8_t>(c);
  queue(e);
  return *this;
}

// The alt flag goes on the event that ch() has just queued.
ScriptedTerminal& ScriptedTerminal::alt(char letter) {
  ch(letter);
  events_.back().key.alt = true;
  return *this;
}

ScriptedTerminal& ScriptedTerminal::type(std::string_view text) {
  for (char c : text) ch(c);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::click(int row, int col) {
  Event e;
  e.kind = Event::Kind::click;
  e.row = row;
  e.col = col;
  queue(e);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::leave() {
  Event e;
  e.kind = Event::Kind::leave;
  queue(e);
  return *this;
}

// Only the first run-out since the script was last live calls on_run_out. Every answer is counted,
// and beyond max_answers the count throws instead of letting the test hang.
void ScriptedTerminal::note_run_out() {
  keeping();
  if (!ran_out_) {
    ran_out_ = true;
    if (on_run_out) on_run_out();
    observed_ = false;
  }
  if (++answers_ > max_answers)
    throw std::logic_error(
        "the program keeps waiting for the user after the test script ran out: Esc, Exit and "
        "the exit question do not end it");
}

Event ScriptedTerminal::answer_when_run_out(KeyName name, char ch) {
  note_run_out();
  Event e;
  e.kind = Event::Kind::key;
  e.key.name = name;
  e.key.ch = static_cast<std::uint8_t>(ch);
  return e;
}

// Queued events come out first in, first out. Once the queue is empty, a read with a timeout
// returns an empty Event unless wait_for_event has marked an answer as ready. Otherwise the read
// answers Enter right after a Ctrl-X and Escape at any other time.
Event ScriptedTerminal::next_event(int timeout_ms) {
  if (events_.empty()) {
    if (timeout_ms >= 0 && !answer_ready_) return {};
    answer_ready_ = false;
    keeping();
    if (confirm_exit_) {
      confirm_exit_ = false;
      return answer_when_run_out(KeyName::enter);
    }
    return answer_when_run_out(KeyName::escape);
  }
  Event e = events_.front();
  events_.pop_front();
  return e;
}

ScriptedTerminal& ScriptedTerminal::idle() {
  queue(Event{});
  return *this;
}

// At the command prompt, a blocking read with nothing queued answers Ctrl-X and arms
// confirm_exit_, so the next answer from next_event is Enter, meant for the exit question.
Event ScriptedTerminal::next_command_event(int timeout_ms) {
  if (timeout_ms >= 0 && events_.empty() && !answer_ready_) {
    note_run_out();
    return {};
  }
  if (!events_.empty() || answer_ready_) return next_event(-1);
  keeping();
  confirm_exit_ = true;
  return answer_when_run_out(KeyName::character, 24);  // Ctrl-X
}

// The key is built through key() and moved to while_waiting_, which also resets the run-out state.
ScriptedTerminal& ScriptedTerminal::key_while_waiting(KeyName name) {
  key(name);
  while_waiting_.push_back(events_.back());
  events_.pop_back();
  return *this;
}

// Keys queued by key_while_waiting enter the queue one at a time, only when the queue is empty.
// With no descriptor and no timeout to wait on, an answer is marked ready, since otherwise the
// program would wait forever.
bool ScriptedTerminal::wait_for_event(const platform::WakeUp& also) {
  if (events_.empty() && !while_waiting_.empty()) {
    events_.push_back(while_waiting_.front());
    while_waiting_.pop_front();
  }
  if (!events_.empty() || answer_ready_) return true;
  if (also.fd < 0 && also.after_ms < 0) return answer_ready_ = true;
  pollfd p{also.fd, static_cast<short>(also.writable ? POLLOUT : POLLIN), 0};
  // With no descriptor, poll watches nothing and only sleeps for after_ms.
  poll(&p, also.fd >= 0 ? 1 : 0, also.after_ms);
  return false;
}

// After the script has run out and before anything is observed, screens are dropped, so the test
// still sees the last picture it looked at.
void ScriptedTerminal::show(const platform::ScreenCells& cells, platform::Cursor cursor) {
  if (!keeping()) return;
  shown_ = cells;
  cursor_ = cursor;
  ++shows_;
  if (on_show) on_show();
}

// Rows and columns count from 1, and cells out of range give an empty Cell. The index is
// row-major, so row 2, column 1 is element screen_cols.
platform::Cell ScriptedTerminal::cell(int r, int c) const {
  seen();
  if (r < 1 || r > platform::screen_rows || c < 1 || c > platform::screen_cols) return {};
  return shown_[static_cast<std::size_t>((r - 1) * platform::screen_cols + (c - 1))];
}

std::string ScriptedTerminal::row(int r) const {
  std::string s;
  for (int c = 1; c <= platform::screen_cols; ++c) s += static_cast<char>(cell(r, c).ch);
  return s;
}

std::vector<std::string> ScriptedTerminal::rows() const {
  std::vector<std::string> all;
  for (int r = 1; r <= platform::screen_rows; ++r) all.push_back(row(r));
  return all;
}

std::string ScriptedTerminal::plain_row(int r) const {
  std::string s;
  for (int c = 1; c <= platform::screen_cols; ++c) s += platform::pc_to_ascii(cell(r, c).ch);
  return s;
}

// The leading newline starts the picture on its own line in a failure message. If a row is all
// spaces, find_last_not_of returns npos, and npos + 1 wraps to 0, so the row is erased to "".
std::string ScriptedTerminal::picture(int top, int left, int bottom, int right) const {
  std::string text = "\n";
  for (int r = top; r <= bottom; ++r) {
    std::string line = plain_row(r).substr(static_cast<std::size_t>(left - 1),
                                           static_cast<std::size_t>(right - left + 1));
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

// Each row is searched on its own, so text that wraps across a row end never matches.
bool ScriptedTerminal::shows(std::string_view text) const {
  for (int r = 1; r <= platform::screen_rows; ++r)
    if (plain_row(r).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace testing_support
