// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated values as RFC 4180 writes them: fields in double quotes when they hold a
// comma, a quote or a line break, quotes doubled inside them, CR LF after every record.
// Reading also takes LF or CR line ends and a UTF-8 byte order mark, as spreadsheets save.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct CsvRecord {
  int line = 0;  // the line of the file on which the record starts, counted from 1
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<CsvRecord> records;  // blank lines give none
  std::string problem;             // why the text is not CSV; empty when it is
  int problem_line = 0;
};

CsvTable read_csv(std::string_view bytes);

// The field as written: in double quotes, with its quotes doubled, when it holds a comma, a
// double quote, a CR or an LF; otherwise as it is.
std::string csv_field(std::string_view text);
// The fields joined by commas, then CR LF.
std::string csv_record(const std::vector<std::string>& fields);
// The same record added to the end of `out`.
void append_csv_record(std::string& out, const std::vector<std::string>& fields);

}  // namespace exchange
