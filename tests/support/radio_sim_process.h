// SPDX-License-Identifier: GPL-3.0-or-later
// tools/radio_sim run in the background for round-trip tests: its first line names the
// pseudo-terminal to open, the rest is its report once it has finished.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct RadioSimProcess {
  FILE* out = nullptr;
  std::string device;

  explicit RadioSimProcess(const std::string& arguments) {
    out = popen((std::string(MDX_RADIO_SIM) + " " + arguments).c_str(), "r");
    char line[256] = {};
    if (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) device = line;
    if (!device.empty() && device.back() == '\n') device.pop_back();
  }
  RadioSimProcess(const RadioSimProcess&) = delete;
  RadioSimProcess& operator=(const RadioSimProcess&) = delete;
  // A test that stopped early may leave a recording waiting for its first byte: one byte from
  // the program's side of the line lets it end.
  ~RadioSimProcess() {
    if (out != nullptr) send_one_byte();
    finish();
  }

  void send_one_byte() const {
    const int fd = ::open(device.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    const ssize_t n = ::write(fd, "x", 1);
    (void)n;
    ::close(fd);
  }

  // The next line of its report, without its line end; "" once it has ended.
  std::string next_line() {
    char line[4096] = {};
    if (out == nullptr || std::fgets(line, sizeof line, out) == nullptr) return "";
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  std::string finish() {
    std::string text;
    char buf[4096];
    while (out != nullptr && std::fgets(buf, sizeof buf, out) != nullptr) text += buf;
    if (out != nullptr) pclose(out);
    out = nullptr;
    return text;
  }
};

}  // namespace testing_support
