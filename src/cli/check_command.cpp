// SPDX-License-Identifier: GPL-3.0-or-later
// The check subcommand.
#include "cli/check_command.h"

#include <ostream>

#include "cli/data_file_io.h"
#include "model/frequency_text.h"
#include "model/number_text.h"

namespace cli {

namespace {

std::string step_text(double reference_frequency) {
  std::string text = model::number_text(reference_frequency).substr(1) + " kHz";
  if (text.front() == '.') text.insert(0, "0");
  return text;
}

std::string frequencies_of(const model::ChannelRecord& channel) {
  std::string text = "RX " + model::format_frequency(channel.rx_frequency);
  if (channel.tx_frequency > 0.0) text += ", TX " + model::format_frequency(channel.tx_frequency);
  return text;
}

}  // namespace

std::string check_report(const model::ProgrammingData& data,
                         const transfer::CheckOutcome& outcome) {
  if (outcome.result == 0) {
    std::string text = "reference frequency " + step_text(outcome.reference_frequency);
    if (outcome.reference_frequency == transfer::candidate_steps[1])
      text += " (a reference divider for every frequency)";
    return text;
  }
  const std::string message = one_line(outcome.message);
  if (outcome.result == 1) return message;
  std::string where = outcome.position_known
                          ? "group " + std::to_string(outcome.group) + ", channel " +
                                std::to_string(outcome.channel)
                          : "record " + std::to_string(outcome.record) + " (beyond the last group)";
  return where + " (" + frequencies_of(data.record(outcome.record)) + "): " + message;
}

int check_command(Console& console, const std::string& path) {
  const LoadedFile loaded = load_data_file(console, path);
  if (!loaded.data) return report_failure(console, path, loaded.problem);
  const transfer::CheckOutcome outcome = transfer::check_data(*loaded.data);
  console.out << path << ": " << check_report(*loaded.data, outcome) << '\n';
  console.out.flush();
  return outcome.result == 0 ? exit_success : exit_check_failed;
}

CheckedFile load_checked_file(Console& console, const std::string& path,
                              std::string_view consequence) {
  CheckedFile checked;
  const LoadedFile loaded = load_data_file(console, path);
  if (!loaded.data) {
    checked.failure = report_failure(console, path, loaded.problem);
    return checked;
  }
  const transfer::CheckOutcome check = transfer::check_data(*loaded.data);
  if (check.result != 0) {
    console.err << "mdx4710: " << path << ": " << check_report(*loaded.data, check)
                << (consequence.empty() ? "" : "; ") << consequence << '\n';
    checked.failure = exit_check_failed;
    return checked;
  }
  checked.image = transfer::build_radio_image(*loaded.data, check.reference_frequency);
  checked.data = loaded.data;
  return checked;
}

}  // namespace cli
