// SPDX-License-Identifier: GPL-3.0-or-later
// Counting ANI codes without the digit 0, and a radio's code in its data set.
#include "transfer/ani_numbering.h"

namespace transfer {

namespace {

// Stored setting values: 1 is off for DTMF and for ANI transmit timing, and 2 is a channel set to
// ANI.
constexpr std::int16_t dtmf_off = 1;
constexpr std::int16_t ani_off = 1;
constexpr std::int16_t ani_channel = 2;

}  // namespace

// The faults are tried in this order, so "10x" is reported as not_a_digit and a 40-digit code
// holding a 0 as has_zero.
std::optional<AniCodeFault> ani_code_fault(std::string_view code) {
  if (code.empty()) return AniCodeFault::empty;
  for (const char c : code)
    if (c < '0' || c > '9') return AniCodeFault::not_a_digit;
  if (code.find('0') != std::string_view::npos) return AniCodeFault::has_zero;
  if (code.size() > ani_code_limit) return AniCodeFault::too_long;
  return std::nullopt;
}

// For "199", the last two 9s become 1 and carry, and the first 1 becomes 2, giving "211". An all-9
// code, or an empty one, carries out of the front and gives nothing.
std::optional<std::string> next_ani_code(std::string_view code) {
  std::string next(code);
  // Counting in base 9 with the digits 1 to 9: a 9 rolls over to 1 and carries.
  for (std::size_t i = next.size(); i-- > 0;) {
    if (next[i] != '9') {
      ++next[i];
      return next;
    }
    next[i] = '1';
  }
  return std::nullopt;
}

platform::Result<std::vector<std::string>, AniNumberingProblem> ani_codes(std::string_view first,
                                                                          int count) {
  if (const std::optional<AniCodeFault> fault = ani_code_fault(first))
    return AniNumberingProblem{*fault, false, 0, ""};
  std::vector<std::string> codes{std::string(first)};
  while (static_cast<int>(codes.size()) < count) {
    std::optional<std::string> next = next_ani_code(codes.back());
    // The width is used up: the problem names the radio left without a code and the last code
    // given. From "98" with count 5 the codes are "98" and "99", then none, so radio 3 and last
    // "99".
    if (!next)
      return AniNumberingProblem{AniCodeFault::empty, true, static_cast<int>(codes.size()) + 1,
                                 codes.back()};
    codes.push_back(std::move(*next));
  }
  // A count below 1 still has `first` checked, then gives an empty list.
  if (count < 1) codes.clear();
  return codes;
}

platform::Result<model::ProgrammingData, AniDataProblem> with_ani_code(
    const model::ProgrammingData& data, std::string_view code) {
  // DTMF is checked before the transmit timing, and both before the code; code_fault is only set
  // for bad_code.
  if (data.common.dtmf == dtmf_off)
    return AniDataProblem{AniDataFault::dtmf_off, AniCodeFault::empty};
  if (data.common.ani_transmit_timing == ani_off)
    return AniDataProblem{AniDataFault::ani_timing_off, AniCodeFault::empty};
  if (const std::optional<AniCodeFault> fault = ani_code_fault(code))
    return AniDataProblem{AniDataFault::bad_code, *fault};
  model::ProgrammingData coded = data;
  coded.common.ani_code = std::string(code);
  return coded;
}

bool some_channel_sends_ani(const model::ProgrammingData& data) {
  const int total = model::total_channels(data);
  // Only records 1 to the groups' channel total are looked at, and empty ones are skipped.
  for (int r = 1; r <= total; ++r)
    if (!data.record(r).empty() && data.record(r).ani_emergency == ani_channel) return true;
  return false;
}

}  // namespace transfer
