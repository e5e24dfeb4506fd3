// SPDX-License-Identifier: GPL-3.0-or-later
// The import subcommand.
#include "cli/import_command.h"

#include <ostream>

#include "cli/check_command.h"
#include "cli/data_file_io.h"
#include "exchange/channel_plan_import.h"
#include "exchange/import_report.h"
#include "files/data_file_line.h"
#include "files/data_file_writer.h"
#include "platform/files.h"
#include "transfer/data_check.h"

namespace cli {

namespace {

std::string summary(const exchange::PlanImport& plan, const model::ProgrammingData& data) {
  // Each count picks its singular or plural: "12 channels in 1 group, UHF (from the frequencies),
  // " followed by the model name.
  std::string text =
      std::to_string(plan.channels) + (plan.channels == 1 ? " channel" : " channels") + " in " +
      std::to_string(data.group_count) + (data.group_count == 1 ? " group" : " groups") + ", " +
      (data.band == model::band_vhf ? "VHF" : "UHF");
  if (plan.band_guessed) text += " (from the frequencies)";
  return text + ", " + model::radio_model_name(data.radio_model);
}

// File > Load reads a blank ANI code as empty, which the next save writes as two blanks; the
// import keeps the blanks the --common file holds, so that a plan exported from a file and
// imported with it as --common gives that file back byte for byte.
void keep_blank_ani_code(const std::string& path, model::ProgrammingData& base) {
  // A code that loaded non-empty needs nothing; only an empty one may have been blanks in the
  // file.
  if (!base.common.ani_code.empty()) return;
  const platform::Result<std::string> read = platform::read_file_contents(found_data_file(path));
  // An unreadable file counts as empty, so the code stays empty.
  const std::string bytes = read ? read.value() : "";
  const std::vector<std::string_view> lines = files::split_lines(bytes);
  constexpr std::size_t ani_code_line = 30;  // line 31 of the file
  // The line is copied only if it holds nothing but spaces, which keeps the exact number of
  // blanks.
  if (lines.size() > ani_code_line &&
      lines[ani_code_line].find_first_not_of(' ') == std::string_view::npos)
    base.common.ani_code = std::string(lines[ani_code_line]);
}

// The problems on standard error: every one with --verbose, else each kind once.
void tell_problems(Console& console, const ImportArguments& arguments,
                   const exchange::PlanImport& plan) {
  // Problem lines say rows were left out only when --force will really write a file, that is, when
  // there is data with at least one channel.
  const bool left_out = arguments.force && plan.data && plan.channels > 0;
  std::vector<std::string> lines;
  if (arguments.verbose)
    for (const exchange::PlanProblem& p : plan.problems)
      lines.push_back(exchange::problem_line(p, left_out));
  else
    lines = exchange::problem_report(plan.problems, left_out);
  for (const std::string& line : lines)
    console.err << "mdx4710: " << arguments.plan << ": " << line << '\n';
}

}  // namespace

int import_command(Console& console, const ImportArguments& arguments) {
  // Refused before the plan is read, so that its problems are not told for nothing.
  if (!may_replace(console, arguments.output, arguments.overwrite)) return exit_usage_or_io;
  const platform::Result<std::string> contents = platform::read_file_contents(arguments.plan);
  if (!contents)
    return report_failure(console, arguments.plan, "cannot be read: " + reason(contents.failure()));
  // Without --common the default-constructed data give the common data.
  model::ProgrammingData base;
  if (!arguments.common.empty()) {
    const LoadedFile loaded = load_data_file(console, arguments.common);
    if (!loaded) return report_failure(console, arguments.common, loaded.failure().reason);
    base = loaded.value();
    keep_blank_ani_code(arguments.common, base);
  }
  if (!arguments.model.empty())
    base.radio_model = arguments.model == "VR580" ? model::model_vr580 : model::model_kv7700;
  // The band comes from --band, else from the --common file; with neither it stays empty and the
  // import judges it from the frequencies.
  std::optional<int> band;
  if (!arguments.band.empty())
    band = arguments.band == "VHF" ? model::band_vhf : model::band_uhf;
  else if (!arguments.common.empty())
    band = base.band;

  const exchange::PlanImport plan = exchange::import_channel_plan(contents.value(), base, band);
  // Problems are told before any refusal below, so the user sees why nothing was written.
  tell_problems(console, arguments, plan);
  if (!plan.data) return report_failure(console, arguments.plan, "nothing was written");
  // The two messages tell an empty plan apart from one whose every row had problems.
  if (plan.channels == 0)
    return report_failure(console, arguments.plan,
                          plan.problems.empty()
                              ? "holds no channel: nothing was written"
                              : "no channel remains without the rows above: nothing was written");
  // Without --force, any problem stops the write even when valid channels remain.
  if (!plan.problems.empty() && !arguments.force)
    return report_failure(console, arguments.plan,
                          "nothing was written: correct the values above, or add --force to "
                          "leave them out");
  // The file is written before the data check, so a file that fails the check is still written and
  // the status says so.
  if (!write_output(console, arguments.output, files::data_file_bytes(*plan.data)))
    return exit_usage_or_io;

  const transfer::CheckOutcome check = transfer::check_data(*plan.data);
  if (arguments.verbose)
    for (const std::string& line : exchange::row_listing(plan))
      console.out << arguments.plan << ": " << line << '\n';
  console.out << arguments.output << ": " << summary(plan, *plan.data) << '\n';
  for (const std::string& line : exchange::change_summary(plan, plan.data->radio_model))
    console.out << arguments.output << ": " << line << '\n';
  console.out << arguments.output << ": " << check_report(*plan.data, check) << '\n';
  console.out.flush();
  // 1 means the file was written but the data check failed.
  return check ? exit_success : exit_check_failed;
}

}  // namespace cli
