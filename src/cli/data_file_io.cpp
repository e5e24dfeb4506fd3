// Loading and writing data files and outputs for the subcommands.
#include "cli/data_file_io.h"

#include <cerrno>
#include <ostream>

#include "files/data_file_reader.h"
#include "platform/files.h"

namespace cli {

LoadedFile load_data_file(Console& console, const std::string& path) {
  LoadedFile loaded;
  const platform::FileContents contents = platform::read_file_contents(path);
  if (contents.error) {
    loaded.problem = contents.error.error_number == ENOENT ? std::string("no such file")
                                                           : "cannot be read: " + reason(contents.error);
    return loaded;
  }
  const files::DataFileRead read = files::read_data_file(contents.bytes, shell::ProgrammingData{});
  switch (read.outcome) {
    case files::ReadOutcome::complete:
      loaded.data = read.data;
      if (read.dropped_emergency)
        warn_missing_emergency(console, path, "it", *read.dropped_emergency);
      break;
    case files::ReadOutcome::not_data_file:
      loaded.problem =
          "This is not data file of MDX4710 radio (the first line must be MDX4710 or VR580)";
      break;
    case files::ReadOutcome::invalid_band:
      loaded.problem = files::invalid_band_text(read);
      break;
    case files::ReadOutcome::impossible_layout:
      loaded.problem = "holds an impossible group layout (1 to 9 groups, 200 channels at most)";
      break;
    case files::ReadOutcome::incomplete:
      loaded.problem = "ends early: " + std::to_string(read.lines_present) + " of " +
                       std::to_string(read.lines_expected) +
                       " lines (File > Load would take it with empty channels beyond them)";
      break;
  }
  return loaded;
}

void warn_missing_emergency(Console& console, std::string_view subject, std::string_view holder,
                            const shell::EmergencyDesignation& dropped) {
  console.err << "mdx4710: " << subject << ": warning: " << holder << " names "
              << shell::emergency_designation_text(dropped) << " as its emergency channel. "
              << shell::missing_emergency_channel << '\n';
  console.err.flush();
}

bool write_file(Console& console, const std::string& path, std::string_view bytes) {
  // A bare name is a file of the current directory, found whatever its letter case, as the
  // full-screen program finds it.
  platform::AtomicFile file = path.find('/') == std::string::npos
                                  ? platform::AtomicFile(path)
                                  : platform::AtomicFile::for_path(path);
  platform::FileError error = file.open();
  if (!error) error = file.write(bytes);
  if (!error) error = file.commit();
  if (!error) return true;
  file.discard();
  report_failure(console, path, "cannot be written: " + reason(error));
  return false;
}

bool write_output(Console& console, const std::string& path, std::string_view bytes) {
  if (!path.empty()) return write_file(console, path, bytes);
  console.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  console.out.flush();
  if (console.out) return true;
  report_failure(console, "standard output", "cannot be written");
  return false;
}

bool may_replace(Console& console, const std::string& path, bool force) {
  if (force) return true;
  if (path.find('/') == std::string::npos) {
    // A bare name is a file of the current directory, found whatever its letter case.
    const std::optional<std::string> existing = platform::find_file(path);
    if (!existing) return true;
    report_failure(console, path,
                   (*existing == path ? std::string("already exists") : "already exists as " + *existing) +
                       "; add --force to replace it");
    return false;
  }
  if (platform::probe_file(path).error_number == ENOENT) return true;
  report_failure(console, path, "already exists; add --force to replace it");
  return false;
}

std::string reason(const platform::FileError& error) {
  return one_line(platform::file_error_message(error));
}

}  // namespace cli
