// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and writing data files and outputs for the subcommands.
#include "cli/data_file_io.h"

#include <ostream>

#include "files/data_file_reader.h"
#include "files/failure_words.h"
#include "platform/files.h"

namespace cli {

namespace {

// Every refusal here uses FailureKind::failed; only a missing file keeps not_found.
platform::Failure refused(std::string why) {
  return platform::Failure{platform::FailureKind::failed, std::move(why)};
}

}  // namespace

std::string found_file(const std::string& path) {
  // A bare name without '/' is looked up with platform::find_file, and the name as typed is kept
  // when nothing is found; a path with '/' is used unchanged.
  return path.find('/') == std::string::npos ? platform::find_file(path).value_or(path) : path;
}

std::string found_data_file(const std::string& path) {
  const std::string found = found_file(path);
  // When there is no '/', rfind gives npos and npos + 1 wraps to 0, so the name is the whole path:
  // "dir/RADIO" gives "RADIO", and "RADIO" gives "RADIO".
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  // ".DAT" is tried only for a non-empty name without a dot and with nothing at the found path. So
  // "RADIO" loads RADIO.DAT when no RADIO exists, while "RADIO.OLD" and "dir/" are left as they
  // are.
  if (name.empty() || name.find('.') != std::string_view::npos ||
      platform::path_kind(found) != platform::PathKind::none)
    return found;
  const std::string with_extension = found_file(path + ".DAT");
  // When neither name exists, the path as typed is returned so that the read failure names what
  // the user gave.
  return platform::path_kind(with_extension) != platform::PathKind::none ? with_extension : path;
}

LoadedFile load_data_file(Console& console, const std::string& path, std::string* bytes) {
  const platform::Result<std::string> contents =
      platform::read_file_contents(found_data_file(path));
  if (!contents) {
    if (contents.failure().kind == platform::FailureKind::not_found)
      return platform::Failure{platform::FailureKind::not_found, "no such file"};
    return refused("cannot be read: " + reason(contents.failure()));
  }
  // The bytes are handed out before parsing, so the caller has them even when the contents are
  // refused below.
  if (bytes != nullptr) *bytes = contents.value();
  const files::DataFileRead read =
      files::read_data_file(contents.value(), model::ProgrammingData{});
  switch (read.outcome) {
    case files::ReadOutcome::complete:
      // A dropped emergency designation only brings a warning; the data is still returned.
      if (read.dropped_emergency)
        warn_missing_emergency(console, path, "it", *read.dropped_emergency);
      return read.data;
    case files::ReadOutcome::not_data_file:
      return refused(
          "This is not data file of MDX4710 radio (the first line must be MDX4710 or VR580)");
    case files::ReadOutcome::invalid_band:
      return refused(files::invalid_band_text(read));
    case files::ReadOutcome::impossible_layout:
      return refused("holds an impossible group layout (1 to 9 groups, 200 channels at most)");
    case files::ReadOutcome::incomplete:
      // An incomplete file falls through to the "ends early" refusal, e.g. "ends early: 120 of 250
      // lines", with the counts the reader gives.
      break;
  }
  return refused("ends early: " + std::to_string(read.lines_present) + " of " +
                 std::to_string(read.lines_expected) +
                 " lines (File > Load would take it with empty channels beyond them)");
}

void warn_missing_emergency(Console& console, std::string_view subject, std::string_view holder,
                            const model::EmergencyDesignation& dropped) {
  console.err << "mdx4710: " << subject << ": warning: " << holder << " names "
              << model::emergency_designation_text(dropped) << " as its emergency channel. "
              << model::missing_emergency_channel << '\n';
  console.err.flush();
}

bool is_standard_output(const std::string& path) {
  // An empty path and "-" both mean standard output.
  return path.empty() || path == "-";
}

bool write_output(Console& console, const std::string& path, std::string_view bytes) {
  if (is_standard_output(path)) {
    console.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    console.out.flush();
    // A failed write to standard output is not reported here; only the stream state is returned,
    // and finish_output tells of the failure later.
    return static_cast<bool>(console.out);
  }
  const platform::Result<void> written = platform::write_output_file(path, bytes);
  if (written) return true;
  report_failure(console, path, "cannot be written: " + reason(written.failure()));
  return false;
}

bool may_replace(Console& console, const std::string& path, bool overwrite) {
  // --overwrite and standard output both skip the check for an existing file.
  if (overwrite || is_standard_output(path)) return true;
  // The target is looked up the way loading looks up a name, so a bare name may match a file found
  // elsewhere, and the message then names that file.
  const std::string existing = found_file(path);
  // Only a regular file would be replaced: a device or FIFO is written into, and writing a
  // folder fails with its own reason.
  if (platform::path_kind(existing) != platform::PathKind::regular) return true;
  report_failure(
      console, path,
      (existing == path ? std::string("already exists") : "already exists as " + existing) +
          "; add --overwrite to replace it");
  return false;
}

std::string reason(const platform::Failure& failure) {
  // The lines of the words make one sentence here.
  std::string text;
  // The lines are joined with single blanks, without a blank before the first.
  for (const std::string& line : files::file_failure_lines(failure))
    text += (text.empty() ? "" : " ") + line;
  return text;
}

}  // namespace cli
