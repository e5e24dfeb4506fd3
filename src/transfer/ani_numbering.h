// SPDX-License-Identifier: GPL-3.0-or-later
// ANI codes for a fleet: each radio its own code, counted up from a first one, and the data
// set with a radio's code in it. The radio cannot send the digit 0 (it stores a blank), so a
// counted code is made of the digits 1 to 9 only and keeps the width of the first one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/programming_data.h"
#include "platform/failure.h"

namespace transfer {

// The longest ANI code the radio holds.
inline constexpr std::size_t ani_code_limit = 32;

enum class AniCodeFault {
  empty,
  not_a_digit,  // a character other than 1 to 9 and 0
  has_zero,     // the radio would send a blank for it
  too_long,     // over 32 characters
};

// What is wrong with `code` as a radio's ANI code of digits 1 to 9; nothing when it is one.
std::optional<AniCodeFault> ani_code_fault(std::string_view code);

// The code after `code` with the same number of digits, none of them 0: 119 is followed by
// 121, 199 by 211. Nothing after the last one (999).
std::optional<std::string> next_ani_code(std::string_view code);

// What keeps a fleet of `count` radios from being numbered from `first`.
struct AniNumberingProblem {
  AniCodeFault fault = AniCodeFault::empty;  // with `first`, when `outgrown` is false
  bool outgrown = false;                     // the width runs out before radio `radio`
  int radio = 0;
  std::string last;  // the last code of the width
};

// The codes of radios 1 to `count`, counted up from `first`.
platform::Result<std::vector<std::string>, AniNumberingProblem> ani_codes(std::string_view first,
                                                                          int count);

// What keeps a code from being put into a data set.
enum class AniDataFault {
  dtmf_off,        // DTMF is OFF: the radio sends no code
  ani_timing_off,  // ANI Transmit Timing is ANI OFF: the image leaves the code out
  bad_code,        // the code itself (see `code_fault`)
};
struct AniDataProblem {
  AniDataFault fault = AniDataFault::bad_code;
  AniCodeFault code_fault = AniCodeFault::empty;
};

// `data` with `code` as its ANI code, as the DTMF window would store it; the image built from
// it is what that radio is sent.
platform::Result<model::ProgrammingData, AniDataProblem> with_ani_code(
    const model::ProgrammingData& data, std::string_view code);

// Whether any channel in the groups is set to ANI (else the radio holds its code but sends it
// on no channel).
bool some_channel_sends_ani(const model::ProgrammingData& data);

}  // namespace transfer
