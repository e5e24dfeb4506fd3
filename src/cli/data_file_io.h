// SPDX-License-Identifier: GPL-3.0-or-later
// Data files for the subcommands: loaded with the same reader and refusals as File > Load,
// and written only as a complete new copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/console.h"
#include "model/emergency_designation.h"
#include "model/programming_data.h"
#include "platform/files.h"

namespace cli {

// The data set of a file, or why the file cannot be used: a failure whose reason names
// nothing but the fault ("no such file" is not_found).
using LoadedFile = platform::Result<model::ProgrammingData>;

// The file `path` names: a bare name is a file of the current directory found whatever its
// letter case, as File > Load sees it (the name itself when there is none); a path is used as
// given.
std::string found_file(const std::string& path);

// The data file `path` names, as File > Load finds it: the file found_file finds, else, when
// that names nothing and the name has no extension, the name with ".DAT" added (a bare name
// whatever its letter case, a path as given): "field" finds FIELD.DAT, but a file "field"
// wins. `path` itself when neither exists.
std::string found_data_file(const std::string& path);

// Reads the file `path` names (found_data_file) over the default data set. A file the loader
// refuses (not a data file, a band other than 1 or 2, an impossible group layout) and a file
// that ends early are all problems: sending a radio half a data set would lose the rest of
// it. What the loader dropped to take the file (an emergency channel that does not exist) is
// told on standard error. The bytes read go to `bytes` when it is given.
LoadedFile load_data_file(Console& console, const std::string& path, std::string* bytes = nullptr);

// "mdx4710: SUBJECT: warning: HOLDER names group 12, record 250 as its emergency channel.
// The emergency channel it names does not exist; no channel is marked as emergency."
void warn_missing_emergency(Console& console, std::string_view subject, std::string_view holder,
                            const model::EmergencyDesignation& dropped);

// Writes `bytes` to the output `path` names (platform::write_output_file: a regular file is
// replaced through a temporary file, a device or FIFO written as a stream), or to standard
// output when `path` is empty or "-". A file error is reported on the console and leaves any
// older file as it was; a failure of standard output is left to finish_output. True when
// written.
bool write_output(Console& console, const std::string& path, std::string_view bytes);

// Whether `path` means standard output: "" (no --output) or "-".
bool is_standard_output(const std::string& path);

// Refuses (on the console) to replace an existing regular file unless `overwrite`
// (--overwrite); true when the caller may write `path`. Standard output, a device or a FIFO
// replaces nothing, and writing a folder fails whatever is given.
bool may_replace(Console& console, const std::string& path, bool overwrite);

// A file error in words on one line: "Disk is full", "Permission denied".
std::string reason(const platform::Failure& failure);

}  // namespace cli
