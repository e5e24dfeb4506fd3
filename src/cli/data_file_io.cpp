// Loading and writing data files and outputs for the subcommands.
#include "cli/data_file_io.h"

#include <ostream>

#include "files/data_file_reader.h"
#include "platform/data_files.h"

namespace cli {

LoadedFile load_data_file(const std::string& path) {
  LoadedFile loaded;
  const platform::FileContents contents = platform::read_whole_file(path);
  if (contents.error) {
    loaded.unreadable = true;
    loaded.problem = contents.error.fault == platform::DiskFault::not_found
                         ? std::string("no such file")
                         : "cannot be read: " + contents.error.reason();
    return loaded;
  }
  const files::DataFileRead read = files::read_data_file(contents.bytes, shell::ProgrammingData{});
  switch (read.outcome) {
    case files::ReadOutcome::complete:
      loaded.data = read.data;
      break;
    case files::ReadOutcome::not_data_file:
      loaded.problem = "This is not data file of MDX4710 radio (the first line must be MDX4710)";
      break;
    case files::ReadOutcome::impossible_layout:
      loaded.problem = "impossible group layout (group count, channel counts or emergency "
                       "channel out of range)";
      break;
    case files::ReadOutcome::incomplete:
      loaded.problem = "the file ends after " + std::to_string(read.lines_present) + " of its " +
                       std::to_string(read.lines_expected) + " lines";
      break;
  }
  return loaded;
}

bool write_file(Console& console, const std::string& path, std::string_view bytes) {
  platform::ReplacementFile file;
  platform::FileError error = file.create(path);
  if (!error) error = file.write(bytes);
  if (!error) error = file.commit();
  if (!error) return true;
  file.discard();
  report_failure(console, path, "cannot be written: " + error.reason());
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
  if (force || platform::probe_file(path).fault == platform::DiskFault::not_found) return true;
  report_failure(console, path, "already exists; add --force to replace it");
  return false;
}

}  // namespace cli
