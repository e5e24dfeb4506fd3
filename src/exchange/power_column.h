// SPDX-License-Identifier: GPL-3.0-or-later
// CHIRP's Power column against the channel's TX Low Power switch. CHIRP writes transmit
// power in watts ("0.5W", "5.0W", "50W"); hand-made sheets say High or Low. The radio has
// two levels, so a power nearer 1 W than 5 W is its low one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace exchange {

// What the column says; nullopt when it is no power at all.
struct PowerReading {
  bool low = false;
  std::optional<double> watts;  // when written in watts (or milliwatts)
};
std::optional<PowerReading> read_power(std::string_view text);

// "1.0W" for TX Low Power ON, "5.0W" for OFF.
std::string power_column_text(bool low_power);

}  // namespace exchange
