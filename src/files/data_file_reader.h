// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a data file into a data set: the header test, every value in file order, and the
// band and group layout tests that keep an impossible file from touching the data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/emergency_designation.h"
#include "model/programming_data.h"

namespace files {

enum class ReadOutcome {
  complete,           // every line the layout calls for was there
  incomplete,         // the file ended early; what it held was loaded
  not_data_file,      // the header word is neither "MDX4710" nor "VR580"
  invalid_band,       // the band line holds neither 1 (UHF) nor 2 (VHF)
  impossible_layout,  // group count or channel counts cannot be right
};

inline constexpr int band_line = 2;

struct DataFileRead {
  ReadOutcome outcome = ReadOutcome::complete;
  // The data set to use: the previous one with cleared channel records, the radio model of
  // the header and every value the file held; a refused file gives the previous one as is.
  model::ProgrammingData data;
  int lines_expected = 0;  // 33 + 14 * total_channels of the layout read
  int lines_present = 0;   // lines the file has (a line end at the very end adds none)
  std::string band_text;   // with invalid_band: the band line, blanks trimmed
  // An emergency designation naming no channel of the file, dropped from `data`; the rest
  // of the file is taken.
  std::optional<model::EmergencyDesignation> dropped_emergency;
};

// "line 2 holds the band 3; it must be 1 (UHF) or 2 (VHF)"
std::string invalid_band_text(const DataFileRead& read);

// Reads `bytes` over a copy of `previous`. Values a short file does not reach keep their
// previous contents; values that cannot be numbers of their kind keep them too.
DataFileRead read_data_file(std::string_view bytes, const model::ProgrammingData& previous);

}  // namespace files
