// The channel editor's working copy of the channel on screen: the four typed texts, the
// choice codes, the emergency switch and the flags of the automatic copies.
#pragma once

#include <cstdint>
#include <string>

namespace channel {

struct ScreenChannel {
  std::string rx_text = "000.0000";
  std::string tx_text = "000.0000";
  std::string alphabet_text = " ";
  std::string code_text = " ";
  std::int16_t rx_tone_type = 1;
  std::int16_t tx_tone_type = 1;
  std::int16_t rx_tone_code = 1;
  std::int16_t tx_tone_code = 1;
  std::int16_t tx_timer = 1;
  std::int16_t tx_inhibit_timer = 1;
  std::int16_t lockout = 1;
  std::int16_t priority = 1;
  std::int16_t tx_low_power = 1;
  std::int16_t ani_emergency = 1;
  std::int16_t emergency_switch = 1;  // 2 while this channel is the emergency channel
  double tx_reference = 0.0;  // decides whether leaving RX Frequency fills the TX frequency
  bool tone_copied = false;   // the RX tone is copied to TX at most once per display
  bool cleared = false;       // the check pass emptied the channel; write back the reset texts
};

}  // namespace channel
