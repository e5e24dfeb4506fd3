// SPDX-License-Identifier: GPL-3.0-or-later
// The check subcommand.
#include "cli/check_command.h"

#include <ostream>

#include "cli/data_file_io.h"
#include "model/frequency_text.h"
#include "model/number_text.h"

namespace cli {

namespace {

// The first character of number_text is dropped (the sign position), and a text that then starts
// with '.' gets a leading 0, so ".5 kHz" becomes "0.5 kHz".
std::string step_text(double reference_frequency) {
  std::string text = model::number_text(reference_frequency).substr(1) + " kHz";
  if (text.front() == '.') text.insert(0, "0");
  return text;
}

std::string frequencies_of(const model::ChannelRecord& channel) {
  std::string text = "RX " + model::format_frequency(channel.rx_frequency);
  // A TX frequency appears only when it is above 0, so a channel with no TX frequency shows only
  // its RX frequency.
  if (channel.tx_frequency > 0.0) text += ", TX " + model::format_frequency(channel.tx_frequency);
  return text;
}

}  // namespace

std::string check_report(const model::ProgrammingData& data,
                         const transfer::CheckOutcome& outcome) {
  if (outcome) {
    const double step = outcome.value().reference_frequency;
    std::string text = "reference frequency " + step_text(step);
    // Only candidate_steps[1] gets the note. Any other step that passes is reported with the
    // number alone.
    if (step == transfer::candidate_steps[1]) text += " (a reference divider for every frequency)";
    return text;
  }
  const transfer::DataCheckProblem& problem = outcome.failure();
  // With nothing programmed there is no channel to point at, so the check's message stands alone,
  // made into one line.
  if (problem.fault == transfer::DataCheckFault::nothing_programmed)
    return one_line(transfer::no_channel_message);
  // When position_known is false, the record lies beyond the last group and only its record number
  // can be given.
  std::string where = problem.position_known
                          ? "group " + std::to_string(problem.group) + ", channel " +
                                std::to_string(problem.channel)
                          : "record " + std::to_string(problem.record) + " (beyond the last group)";
  // The frequencies are read from `data` at problem.record, so `data` must be the data the outcome
  // was checked on.
  return where + " (" + frequencies_of(data.record(problem.record)) +
         "): " + one_line(transfer::no_reference_message);
}

int check_command(Console& console, const std::string& path) {
  const LoadedFile loaded = load_data_file(console, path);
  if (!loaded) return report_failure(console, path, loaded.failure().reason);
  const transfer::CheckOutcome outcome = transfer::check_data(loaded.value());
  console.out << path << ": " << check_report(loaded.value(), outcome) << '\n';
  console.out.flush();
  // The check's result goes to standard output with status 0 or 1; a file that cannot be loaded is
  // reported on standard error with status 2.
  return outcome ? exit_success : exit_check_failed;
}

CheckedFile load_checked_file(Console& console, const std::string& path,
                              std::string_view consequence) {
  CheckedFile checked;
  // The raw bytes are stored even when the loader later refuses the file.
  const LoadedFile loaded = load_data_file(console, path, &checked.bytes);
  if (!loaded) {
    checked.failure = report_failure(console, path, loaded.failure().reason);
    return checked;
  }
  const transfer::CheckOutcome check = transfer::check_data(loaded.value());
  if (!check) {
    // The "; " separator is written only when a consequence is given, so an empty consequence
    // leaves just the report.
    console.err << "mdx4710: " << path << ": " << check_report(loaded.value(), check)
                << (consequence.empty() ? "" : "; ") << consequence << '\n';
    checked.failure = exit_check_failed;
    return checked;
  }
  // `failure` stays 0 on this path; callers tell success by `data` holding a value.
  checked.reference_frequency = check.value().reference_frequency;
  checked.image = transfer::build_radio_image(loaded.value(), checked.reference_frequency);
  checked.data = loaded.value();
  return checked;
}

}  // namespace cli
