// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a channel plan: CHIRP's generic CSV columns in CHIRP's order, then the
// program's own, which hold what CHIRP has no column for (readers that do not know a column
// skip it).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace exchange {

inline constexpr std::array<std::string_view, 21> chirp_columns = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

inline constexpr std::array<std::string_view, 10> own_columns = {
    "Group",   "Channel",  "Layout",       "TxTimer",       "TxInhibitTimer",
    "LockOut", "Priority", "AniEmergency", "EmergencyCode", "Emergency"};

inline constexpr std::size_t column_count = chirp_columns.size() + own_columns.size();

// The position of a column in a row of the export; a name that is not a column does not
// compile.
consteval std::size_t column_position(std::string_view name) {
  for (std::size_t i = 0; i < chirp_columns.size(); ++i)
    if (chirp_columns[i] == name) return i;
  for (std::size_t i = 0; i < own_columns.size(); ++i)
    if (own_columns[i] == name) return chirp_columns.size() + i;
  throw "not a column of the channel plan";
}

// A column of a channel plan, written as its name ("Frequency"); its position is worked out
// when the program is compiled, so a name that is not a column does not compile.
class PlanColumn {
 public:
  template <std::size_t N>
  consteval PlanColumn(const char (&name)[N])  // NOLINT(google-explicit-constructor)
      : name_(name, N - 1), position_(column_position(name_)) {}

  std::string_view name() const { return name_; }
  std::size_t position() const { return position_; }

 private:
  std::string_view name_;
  std::size_t position_;
};

}  // namespace exchange
