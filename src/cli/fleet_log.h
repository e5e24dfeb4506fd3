// SPDX-License-Identifier: GPL-3.0-or-later
// The fleet log (`program --log FLEET.csv`): one CSV row per radio, added and on the disk as
// each radio ends, under a header row written when the file is new.
#pragma once

#include <string>
#include <utility>

#include "platform/append_file.h"
#include "platform/clock.h"

namespace cli {

// One radio as its row tells it.
struct FleetLogRow {
  int radio = 0;
  std::string port;       // the device
  std::string ani_code;   // "" without --ani-from
  std::string data_file;  // as named on the command line
  std::string data_sha256;
  platform::LocalTime start;
  platform::LocalTime end;
  int passes = 0;      // whole passes sent, 0 to 7
  std::string result;  // "complete", "stopped in pass 3", "failed: <reason>"
};

// "2026-03-14T14:32:00+01:00": local time with its offset from UTC.
std::string iso8601(const platform::LocalTime& at);

// The header row and a radio's row, RFC 4180 (CR LF after each).
std::string fleet_log_header();
std::string fleet_log_line(const FleetLogRow& row);

class FleetLog {
 public:
  // Opens the log for appending; a new one gets its header row at once.
  static platform::Result<FleetLog> open(const std::string& path);
  // Adds the row and waits until it is on the disk.
  platform::Result<void> add(const FleetLogRow& row) { return file_.append(fleet_log_line(row)); }

 private:
  explicit FleetLog(platform::AppendFile file) : file_(std::move(file)) {}
  platform::AppendFile file_;
};

}  // namespace cli
