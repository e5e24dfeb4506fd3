// SPDX-License-Identifier: GPL-3.0-or-later
// The small windows that ask for group or channel numbers (Copy and Go to channel): checking
// a typed number, and the event loop the two windows share.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/app.h"

namespace common {

// The message for a typed number: "Invalid Input|" when the text is blank,
// `out_of_range_message` when its value is not within 1..limit, "" when it is.
std::string_view number_entry_problem(std::string_view text, int limit,
                                      std::string_view out_of_range_message);
// The value of a number text that passed the check.
int number_entry_value(std::string_view text);

struct NumberEntry {
  int field_count = 1;  // edit fields 1..field_count of the current window
  int limit = 1;        // numbers run from 1 to limit
  std::string_view out_of_range_message;
  bool arrows_switch_fields = false;  // Up/Down move between the two fields of the copy window
};

// Runs the open window (fields 1..field_count, "OK" button 1, "Cancel" button 2) with the
// second focus pair until OK finds every number valid (the numbers, window still open) or
// the user leaves with Esc or Cancel (nullopt). Invalid numbers are reported and the window
// stays.
std::optional<std::array<int, 2>> run_number_entry(app::App& app, const NumberEntry& entry);

}  // namespace common
