// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report as lines of text: the heading, the group layout and the common data on
// the first page, then a block per programmed channel, with the empty lines of the page ends.
#pragma once

#include <string>
#include <vector>

#include "model/programming_data.h"

namespace files {

// The line printed first to see whether the printer answers; it stays on the paper.
inline constexpr const char* printer_test_line = "    ";

struct ReportLine {
  std::string text;
  bool esc_check = false;  // look for Esc on the keyboard before printing this line
};

// Every line after the printer test line, without line ends.
std::vector<ReportLine> report_listing(const model::ProgrammingData& data);

}  // namespace files
