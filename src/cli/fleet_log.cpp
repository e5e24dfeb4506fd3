// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the fleet log.
#include "cli/fleet_log.h"

#include <cstdio>
#include <cstdlib>

#include "exchange/csv_table.h"

namespace cli {

// The sign comes from the offset; hours and minutes come from its absolute value. -330 minutes
// gives "-05:30" and 60 gives "+01:00".
std::string iso8601(const platform::LocalTime& at) {
  const int offset = std::abs(at.utc_offset_minutes);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", at.year, at.month,
                at.day, at.hour, at.minute, at.second, at.utc_offset_minutes < 0 ? '-' : '+',
                offset / 60, offset % 60);
  return text;
}

std::string fleet_log_header() {
  return exchange::csv_record({"Radio", "Port", "ANI code", "Data file", "Data file SHA-256",
                               "Start", "End", "Passes sent", "Result"});
}

// The columns follow fleet_log_header's order; the two must change together.
std::string fleet_log_line(const FleetLogRow& row) {
  return exchange::csv_record({std::to_string(row.radio), row.port, row.ani_code, row.data_file,
                               row.data_sha256, iso8601(row.start), iso8601(row.end),
                               std::to_string(row.passes), row.result});
}

platform::Result<FleetLog> FleetLog::open(const std::string& path) {
  platform::Result<platform::AppendFile> opened = platform::AppendFile::open(path);
  if (!opened) return opened.failure();
  FleetLog log(std::move(opened).value());
  // The header is written only into a file that was empty when opened, so reopening a log adds
  // rows under its existing header. A failed header write fails the open.
  if (log.file_.was_empty()) {
    if (const platform::Result<void> header = log.file_.append(fleet_log_header()); !header)
      return header.failure();
  }
  return log;
}

}  // namespace cli
