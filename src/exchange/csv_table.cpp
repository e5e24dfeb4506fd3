// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing comma-separated values.
#include "exchange/csv_table.h"

namespace exchange {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Reads the records of `text` one character at a time; `line` follows every line end, those
// inside quoted fields too, so that a record is named by the line it starts on.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  CsvTable read() {
    CsvTable table;
    while (pos_ < text_.size()) {
      CsvRecord record{line_, {}};
      if (!read_record(record.fields)) {
        table.problem = "a quoted field is not closed";
        table.problem_line = record.line;
        return table;
      }
      const bool blank = record.fields.size() == 1 && record.fields.front().empty();
      if (!blank) table.records.push_back(std::move(record));
    }
    return table;
  }

 private:
  // One record up to and including its line end; false when a quoted field runs to the end.
  bool read_record(std::vector<std::string>& fields) {
    std::string field;
    bool quoted = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (quoted) {
        ++pos_;
        if (c == '"' && pos_ < text_.size() && text_[pos_] == '"') {
          field += '"';
          ++pos_;
        } else if (c == '"') {
          quoted = false;
        } else {
          if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) ++line_;
          field += c;
        }
      } else if (c == '"' && field.empty()) {
        quoted = true;
        ++pos_;
      } else if (c == ',') {
        fields.push_back(std::move(field));
        field.clear();
        ++pos_;
      } else if (c == '\r' || c == '\n') {
        skip_line_end();
        break;
      } else {
        // Text after a closing quote is kept, as spreadsheets do with such a field.
        field += c;
        ++pos_;
      }
    }
    if (quoted) return false;
    fields.push_back(std::move(field));
    return true;
  }

  void skip_line_end() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

CsvTable read_csv(std::string_view bytes) {
  if (bytes.starts_with(byte_order_mark)) bytes.remove_prefix(byte_order_mark.size());
  return CsvReader(bytes).read();
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string csv_record(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += csv_field(fields[i]);
  }
  return line + "\r\n";
}

}  // namespace exchange
