// SPDX-License-Identifier: GPL-3.0-or-later
// The ANI code options of program, image and verify.
#include "cli/ani_option.h"

#include <ostream>

#include "transfer/radio_image.h"

namespace cli {

// Each AniCodeFault has its own phrase, worded to follow the name of what was refused;
// put_ani_code puts "the code " and the code in front of it, as in "the code 120 holds a 0, ...".
std::string ani_code_fault_text(transfer::AniCodeFault fault) {
  switch (fault) {
    case transfer::AniCodeFault::empty:
      return "is empty; give the digits of the code";
    case transfer::AniCodeFault::not_a_digit:
      return "takes only the digits 1 to 9";
    case transfer::AniCodeFault::has_zero:
      return "holds a 0, which the radio cannot send (it stores a blank); use the digits 1 to 9";
    case transfer::AniCodeFault::too_long:
      // The digit count is taken from transfer::ani_code_limit, so the phrase and the limit the
      // check uses give the same number.
      return "is longer than the " + std::to_string(transfer::ani_code_limit) +
             " digits the radio holds";
  }
  // Reached only for a value outside the listed enumerators; the caller then gets an empty phrase.
  return "";
}

// Two cases. A code that cannot be used at all puts `first` in front of the code-fault phrase. A
// numbering that runs out names the radio left without a code and the last code handed out, with
// that code's length as the digit count: for a last code "999" the text reads "the last of 3
// digits".
std::string ani_numbering_text(const transfer::AniNumberingProblem& problem,
                               std::string_view first) {
  if (!problem.outgrown) return std::string(first) + " " + ani_code_fault_text(problem.fault);
  return "radio " + std::to_string(problem.radio) + " would need a code after " + problem.last +
         ", the last of " + std::to_string(problem.last.size()) +
         " digits without a 0; start lower, give a longer code or program fewer radios";
}

std::string ani_data_text(const transfer::AniDataProblem& problem, std::string_view path,
                          std::string_view option) {
  // The data's DTMF settings come first: dtmf_off and ani_timing_off name the data file, while
  // bad_code leaves the switch and names `option` with the code-fault phrase.
  switch (problem.fault) {
    case transfer::AniDataFault::dtmf_off:
      return std::string(path) +
             " has DTMF OFF: the radios would send no ANI code (turn DTMF on in Common Data)";
    case transfer::AniDataFault::ani_timing_off:
      return std::string(path) +
             " has ANI Transmit Timing ANI OFF: the radios would hold no ANI code (choose when "
             "to send it in Common Data > DTMF)";
    case transfer::AniDataFault::bad_code:
      break;
  }
  return std::string(option) + " " + ani_code_fault_text(problem.code_fault);
}

bool put_ani_code(Console& console, CheckedFile& checked, const std::string& path,
                  const std::string& code, std::string_view option) {
  // On failure `checked` is not touched. On success the data and the image are both replaced, and
  // the image is rebuilt with the reference frequency the earlier check found, so the two stay
  // matched.
  const auto coded = transfer::with_ani_code(*checked.data, code);
  if (!coded) {
    report_failure(console, option, ani_data_text(coded.failure(), path, "the code " + code));
    return false;
  }
  checked.data = coded.value();
  checked.image = transfer::build_radio_image(coded.value(), checked.reference_frequency);
  return true;
}

void warn_without_ani_channel(Console& console, const model::ProgrammingData& data,
                              std::string_view path) {
  // Prints nothing when some channel sends ANI, and it only warns: there is no return value for
  // the caller to act on.
  if (transfer::some_channel_sends_ani(data)) return;
  console.err << "mdx4710: " << path
              << ": warning: no channel is set to ANI; the radios hold their codes but send "
                 "them on no channel\n";
  console.err.flush();
}

}  // namespace cli
