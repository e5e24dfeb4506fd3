// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted terminal of the screen tests.
#include "support/scripted_terminal.h"

#include <poll.h>

#include "platform/pc_charset.h"

namespace testing_support {

using platform::Event;
using platform::KeyName;

ScriptedTerminal& ScriptedTerminal::key(KeyName name) {
  Event e;
  e.kind = Event::Kind::key;
  e.key.name = name;
  events_.push_back(e);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::ch(char c) {
  Event e;
  e.kind = Event::Kind::key;
  e.key.name = KeyName::character;
  e.key.ch = static_cast<std::uint8_t>(c);
  events_.push_back(e);
  return *this;
}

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
  events_.push_back(e);
  return *this;
}

Event ScriptedTerminal::next_event(int timeout_ms) {
  if (events_.empty()) {
    if (timeout_ms < 0) throw ScriptExhausted();
    return {};
  }
  Event e = events_.front();
  events_.pop_front();
  return e;
}

ScriptedTerminal& ScriptedTerminal::key_while_waiting(KeyName name) {
  key(name);
  while_waiting_.push_back(events_.back());
  events_.pop_back();
  return *this;
}

bool ScriptedTerminal::wait_for_event(const platform::WakeUp& also) {
  if (events_.empty() && !while_waiting_.empty()) {
    events_.push_back(while_waiting_.front());
    while_waiting_.pop_front();
  }
  if (!events_.empty()) return true;
  if (also.fd < 0 && also.after_ms < 0) throw ScriptExhausted();
  pollfd p{also.fd, static_cast<short>(also.writable ? POLLOUT : POLLIN), 0};
  poll(&p, also.fd >= 0 ? 1 : 0, also.after_ms);
  return false;
}

void ScriptedTerminal::show(const platform::ScreenCells& cells, platform::Cursor cursor) {
  shown_ = cells;
  cursor_ = cursor;
  ++shows_;
  if (on_show) on_show();
}

platform::Cell ScriptedTerminal::cell(int r, int c) const {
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

bool ScriptedTerminal::shows(std::string_view text) const {
  for (int r = 1; r <= platform::screen_rows; ++r)
    if (plain_row(r).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace testing_support
