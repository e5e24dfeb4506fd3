// Working copy to channel record.
#include "channel/working_copy_record.h"

#include "model/frequency_text.h"

namespace channel {

model::ChannelRecord working_copy_record(const ChannelWorkingCopy& w) {
  model::ChannelRecord r;
  r.rx_frequency = model::frequency_value(w.rx_text);
  r.tx_frequency = model::frequency_value(w.tx_text);
  r.rx_tone_type = w.rx_tone_type;
  r.tx_tone_type = w.tx_tone_type;
  r.rx_tone_code = w.rx_tone_code;
  r.tx_tone_code = w.tx_tone_code;
  r.tx_timer = w.tx_timer;
  r.tx_inhibit_timer = w.tx_inhibit_timer;
  r.lockout = w.lockout;
  r.priority = w.priority;
  r.alphabet = w.alphabet_text;
  r.tx_low_power = w.tx_low_power;
  r.ani_emergency = w.ani_emergency;
  r.emergency_code = w.emergency_code_text;
  return r;
}

}  // namespace channel
