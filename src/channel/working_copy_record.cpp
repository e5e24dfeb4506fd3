// SPDX-License-Identifier: GPL-3.0-or-later
// Working copy to channel record.
#include "channel/working_copy_record.h"

#include "model/frequency_text.h"

namespace channel {

// Each call builds a new record from the copy alone; the typed RX and TX texts are read as numbers
// by frequency_value, while the tone types and codes, the timers, the flags and the alphabet and
// emergency code texts are taken over unchanged.
model::ChannelRecord working_copy_record(const ChannelWorkingCopy& copy) {
  model::ChannelRecord r;
  r.rx_frequency = model::frequency_value(copy.rx_text);
  r.tx_frequency = model::frequency_value(copy.tx_text);
  r.rx_tone_type = copy.rx_tone_type;
  r.tx_tone_type = copy.tx_tone_type;
  r.rx_tone_code = copy.rx_tone_code;
  r.tx_tone_code = copy.tx_tone_code;
  r.tx_timer = copy.tx_timer;
  r.tx_inhibit_timer = copy.tx_inhibit_timer;
  r.lockout = copy.lockout;
  r.priority = copy.priority;
  r.alphabet = copy.alphabet_text;
  r.tx_low_power = copy.tx_low_power;
  r.ani_emergency = copy.ani_emergency;
  r.emergency_code = copy.emergency_code_text;
  return r;
}

}  // namespace channel
