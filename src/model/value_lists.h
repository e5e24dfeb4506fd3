// SPDX-License-Identifier: GPL-3.0-or-later
// The choice lists of the program: which code each entry stores and the text shown for it
// (tone types, CTCSS tones, DCS codes, the switches), and the "+"/"-" stepping of a code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// Which list (or number form) a value is shown in; the numbers are those the editors pass.
enum ValueKind : int {
  kind_whole_number = 1,
  kind_real_number = 2,
  kind_off_on = 3,
  kind_dual_watch_pause = 4,
  kind_disable_enable = 5,
  kind_ani_transmit_timing = 6,
  kind_tone_type = 7,
  kind_no_yes = 8,
  kind_ani_emergency = 9,
  kind_lockout = 10,
  kind_priority = 11,
  kind_ctcss_tone = 12,
  kind_dcs_code = 13,
  kind_arrow = 14,
};

// Entry counts of the lists that are stepped with "+" and "-".
constexpr int tone_type_count = 4;
constexpr int lockout_count = 3;
constexpr int priority_count = 3;
constexpr int ani_emergency_count = 3;
constexpr int ctcss_tone_count = 50;
constexpr int dcs_code_count = 104;

// The entries of the tone type list, as a channel record stores them.
constexpr int tone_type_none = 1;
constexpr int tone_type_ctcss = 2;
constexpr int tone_type_dcs_invert = 3;
constexpr int tone_type_dcs_noninvert = 4;

// A step through a list of choices: "+" up, "-" down.
enum class StepDirection { up, down };

// " 67.0 " for tone 1 up to " 254.1 " for tone 50; "" outside 1..50.
std::string_view ctcss_tone_text(int code);
// The three octal digits of DCS code n: "023" for 1 up to "754" for 104; "" outside 1..104.
std::string_view dcs_code_digits(int code);
// The screen text of DCS code n, its digits without a leading zero: " 23 ", " 754 ".
std::string_view dcs_code_text(int code);
// The code's three digits read as an octal number (023 -> 19); 0 outside 1..104.
int dcs_octal_value(int code);
// The list position (1..104) of the DCS code with this octal value; 0 when none has it.
int dcs_code_of_octal_value(int octal_value);

// The text of a list entry, kinds 3 to 14, blanks included. Codes a list does not name fall
// to its last text ("any other code"), except the CTCSS and DCS lists, which give "".
// Kinds 1 and 2 are numbers, not lists, and give "".
std::string_view choice_text(int kind, int code);

// Exactly what show_field_value prints after erasing the value area: the number form of code
// (kind 1) or of real_value cut to fit width (kind 2), each followed by one blank, or the
// list text (kinds 3 to 14).
std::string field_value_text(int kind, int width, int code, double real_value);

// "+" moves code to the next entry and from the last to the first; "-" the other way.
void step_choice(StepDirection direction, std::int16_t& code, int count);

}  // namespace model
