// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the channel check messages.
#include "channel/channel_problem_messages.h"

#include <array>
#include <string_view>

#include "common/shared_messages.h"
#include "model/frequency_text.h"
#include "model/value_lists.h"

namespace channel {

namespace {

// One row per fault. Either its own words and box, or a shared message that brings both.
struct FaultMessage {
  ChannelFault fault;
  // "{range}" stands for the band's range ("[402-512]"); empty for a shared message.
  std::string_view text;
  BoxRect box;  // the emergency code's top row is the field's (see below)
  // A shared message, which brings its own words and box.
  std::optional<common::Message> shared_message = std::nullopt;
};

using F = ChannelFault;

// clang-format off
constexpr std::array<FaultMessage, 15> messages = {{
    {F::rx_out_of_range, "RX frequency is out of range {range} MHz", {8, 31, 11, 77}},
    {F::tx_out_of_range, "TX frequency is out of range {range} MHz", {10, 31, 13, 77}},
    {F::rx_tone_without_rx,
     "You cannot select RX tone type|while RX frequency equals zero|", {9, 31, 13, 68}},
    {F::tx_tone_without_tx,
     "You cannot select TX tone type|while TX frequency equals zero|", {11, 31, 15, 68}},
    {F::tx_timer_without_time_out_timer,
     "You cannot select TX timer for this channel|if Time Out Timer in Common Data is OFF|",
     {12, 22, 16, 70}},
    {F::tx_timer_without_tx,
     "You cannot select TX timer|while TX frequency equals zero|", {12, 31, 16, 68}},
    {F::tx_inhibit_without_time_out_timer,
     "You cannot select TX INH timer for this channel|if Time Out Timer in Common Data is OFF|",
     {13, 22, 17, 74}},
    {F::tx_inhibit_without_tx,
     "You cannot select TX INH timer|while TX frequency equals zero|", {13, 31, 17, 68}},
    {F::tx_inhibit_without_tx_timer,
     "You cannot select TX INH timer|while TX Timer is OFF|", {13, 31, 17, 68}},
    {F::tone_lockout_without_rx_tone,
     "You cannot select TONE BUSY LOCK OUT|while RX Tone Type is OFF|", {14, 34, 18, 76}},
    {F::alphabet_characters,
     "Invalid Alphabet|Alphabet should only contain 0-9, A-Z, *, #|", {16, 29, 20, 77}},
    {F::ani_without_ani_timing,
     "You cannot select ANI while ANI|in DTMF is OFF|", {16, 29, 20, 77}},
    {F::emergency_code_characters,
     "Invalid Emergency Code|Emergency code should only contain 0-9, A-D, *, #|",
     {0, 24, 4, 77}},
    {F::emergency_code_missing, "", {}, common::Message::emergency_code},
    {F::ani_code_missing, "", {}, common::Message::ani_code},
}};
// clang-format on

const FaultMessage& message_of(ChannelFault fault) {
  // Linear search; a fault that is not in the table gets the first entry.
  for (const FaultMessage& m : messages)
    if (m.fault == fault) return m;
  return messages.front();
}

}  // namespace

// VR580 gives 19 and other models give 18. channel_problem_message adds this to the emergency-code
// box's rows {0, 4}, giving rows 19..23 on the VR580.
int editor_emergency_code_box_row(int radio_model) {
  return radio_model == model::model_vr580 ? 19 : 18;
}

// A shared message's words are returned unchanged. Otherwise the first "{range}" is replaced by
// band_range_text of the problem's band; texts without the marker pass through unchanged.
std::string channel_problem_text(const ChannelProblem& problem) {
  const FaultMessage& m = message_of(problem.fault);
  if (m.shared_message) return std::string(common::shared_message(*m.shared_message).text);
  std::string text(m.text);
  constexpr std::string_view range = "{range}";
  if (const std::size_t at = text.find(range); at != std::string::npos)
    text.replace(at, range.size(), model::band_range_text(problem.band));
  return text;
}

// A shared message takes its words and box from the shared table and keeps its enum in the result.
// Every other fault uses the table's box.
ChannelProblemMessage channel_problem_message(const ChannelProblem& problem,
                                              int emergency_code_box_row) {
  const FaultMessage& m = message_of(problem.fault);
  if (m.shared_message) {
    const common::SharedMessage& shared = common::shared_message(*m.shared_message);
    return {std::string(shared.text),
            {shared.row1, shared.col1, shared.row2, shared.col2},
            m.shared_message};
  }
  BoxRect box = m.box;
  // Only the bad-emergency-code box is relative: with a box row of 18, its rows 0 and 4 become 18
  // and 22.
  if (problem.fault == ChannelFault::emergency_code_characters) {
    box.row1 += emergency_code_box_row;
    box.row2 += emergency_code_box_row;
  }
  return {channel_problem_text(problem), box};
}

}  // namespace channel
