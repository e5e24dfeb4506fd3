// SPDX-License-Identifier: GPL-3.0-or-later
// Keys typed while transfers run: one key at a time, unechoed, from a terminal, or a line
// at a time from a pipe or file, each line standing for the key it holds.
#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"

namespace platform {

class KeyInput {
 public:
  virtual ~KeyInput() = default;
  // Waits at most `timeout` for a key; nothing when none came (or Ctrl-C cut the wait short).
  // Once the input has ended it waits all the same and gives nothing.
  // A line of more than one character gives '?'; a blank line gives nothing.
  virtual std::optional<char> wait_key(Nanos timeout) = 0;
  // The input has ended: no key will come any more.
  virtual bool ended() const = 0;
};

// Standard input. A terminal is set to give each key as it is typed, without echo, until this
// object ends, or until a second Ctrl-C ends the program (its handler puts the settings back).
class StandardInputKeys : public KeyInput {
 public:
  StandardInputKeys();
  ~StandardInputKeys() override;
  StandardInputKeys(const StandardInputKeys&) = delete;
  StandardInputKeys& operator=(const StandardInputKeys&) = delete;

  std::optional<char> wait_key(Nanos timeout) override;
  bool ended() const override { return ended_; }

 private:
  std::optional<char> key_of_line();

  bool terminal_ = false;
  bool ended_ = false;
  std::string pending_;  // a line read in part
};

}  // namespace platform
