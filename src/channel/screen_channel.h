// SPDX-License-Identifier: GPL-3.0-or-later
// The channel editor's copy of the channel on screen: the checked values of the working
// copy, plus the emergency switch and the flags of the automatic copies.
#pragma once

#include <cstdint>

#include "channel/channel_checks.h"

namespace channel {

struct ScreenChannel : ChannelWorkingCopy {
  std::int16_t emergency_switch = 1;  // 2 while this channel is the emergency channel
  double tx_reference = 0.0;          // decides whether leaving RX Frequency fills the TX frequency
  bool tone_copied = false;           // the RX tone is copied to TX at most once per display
  bool split_tone = false;  // shown with a TX tone of its own, which the RX tone never replaces
  bool cleared = false;     // the check pass emptied the channel; write back the reset texts
};

}  // namespace channel
