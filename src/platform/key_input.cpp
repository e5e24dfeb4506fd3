// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input read with poll: a terminal without ICANON and ECHO, anything else by lines.
#include "platform/key_input.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/interrupt_flag.h"

namespace platform {

namespace {

// The settings to put back, reachable from the second Ctrl-C's handler.
termios saved_settings{};
volatile bool settings_changed = false;

extern "C" void put_settings_back() {
  if (settings_changed) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

StandardInputKeys::StandardInputKeys() {
  if (::isatty(STDIN_FILENO) == 0 || ::tcgetattr(STDIN_FILENO, &saved_settings) != 0) return;
  termios keys = saved_settings;
  // Ctrl-C stays a signal (ISIG); each key comes alone and is not shown.
  keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  set_interrupt_cleanup(put_settings_back);
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &keys) != 0) return;
  settings_changed = true;
  terminal_ = true;
}

StandardInputKeys::~StandardInputKeys() {
  put_settings_back();
  settings_changed = false;
  set_interrupt_cleanup(nullptr);
}

std::optional<char> StandardInputKeys::key_of_line() {
  const std::size_t end = pending_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  const std::string line = trimmed(pending_.substr(0, end));
  pending_.erase(0, end + 1);
  if (line.empty()) return std::nullopt;
  return line.size() == 1 ? line[0] : '?';
}

std::optional<char> StandardInputKeys::wait_key(Nanos timeout) {
  if (!terminal_) {
    if (std::optional<char> key = key_of_line()) return key;
  }
  pollfd p{STDIN_FILENO, POLLIN, 0};
  const int ms = std::max(static_cast<int>(timeout / ms_ns), 1);
  // Once the input has ended the wait is a pause all the same.
  if (::poll(&p, ended_ ? 0 : 1, ms) <= 0 || ended_) return std::nullopt;
  char buffer[256];
  const ssize_t n = ::read(STDIN_FILENO, buffer, terminal_ ? 1 : sizeof buffer);
  if (n < 0) {
    if (errno != EINTR && errno != EAGAIN) ended_ = true;
    return std::nullopt;
  }
  if (n == 0) {
    ended_ = true;
    // A last line without its line end still counts.
    if (!terminal_ && !pending_.empty()) pending_ += '\n';
    return terminal_ ? std::nullopt : key_of_line();
  }
  if (terminal_) return buffer[0];
  pending_.append(buffer, static_cast<std::size_t>(n));
  return key_of_line();
}

}  // namespace platform
