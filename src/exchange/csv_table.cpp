// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing comma-separated values.
#include "exchange/csv_table.h"

#include <algorithm>

namespace exchange {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Reads the records of `text`; `line` follows every line end, those inside quoted fields too,
// so that a record is named by the line it starts on.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  CsvTable read() {
    CsvTable table;
    // Room for as many fields as the record before had (up to a sensible width), which the
    // next one most likely has too.
    constexpr std::size_t widest_reserved = 64;
    std::size_t width = 0;
    while (pos_ < text_.size()) {
      CsvRecord record{line_, {}};
      record.fields.reserve(std::min(width, widest_reserved));
      if (!read_record(record.fields)) {
        table.problem = "a quoted field is not closed";
        table.problem_line = record.line;
        return table;
      }
      width = record.fields.size();
      const bool blank = record.fields.size() == 1 && record.fields.front().empty();
      if (!blank) table.records.push_back(std::move(record));
    }
    return table;
  }

 private:
  // One record up to and including its line end; false when a quoted field runs to the end.
  // The characters between the ones that matter are taken a run at a time.
  bool read_record(std::vector<std::string>& fields) {
    std::string field;
    bool quoted = false;
    while (pos_ < text_.size()) {
      if (quoted) {
        if (!stop_at_special(false, field)) break;
        const char c = text_[pos_++];
        if (c == '"' && pos_ < text_.size() && text_[pos_] == '"') {
          field += '"';
          ++pos_;
        } else if (c == '"') {
          quoted = false;
        } else {
          if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) ++line_;
          field += c;
        }
        continue;
      }
      if (field.empty()) {
        // A field without quotes, the usual kind, goes into the record as it stands.
        const std::size_t end = next_special(pos_, true);
        if (end == text_.size() || text_[end] != '"') {
          fields.emplace_back(text_.substr(pos_, end - pos_));
          pos_ = end;
          if (pos_ == text_.size()) return true;
          if (text_[pos_] != ',') {
            skip_line_end();
            return true;
          }
          ++pos_;
          continue;
        }
      }
      if (!stop_at_special(true, field)) break;
      const char c = text_[pos_];
      if (c == '"' && field.empty()) {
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

  // Adds the characters up to the next quote or line end (or comma, with `comma`) to `field`
  // and stops at that one; false, with every character taken, when none follows.
  bool stop_at_special(bool comma, std::string& field) {
    const std::size_t end = next_special(pos_, comma);
    field.append(text_.substr(pos_, end - pos_));
    pos_ = end;
    return end < text_.size();
  }

  // Where the next quote or line end (or comma, with `comma`) from `from` stands; the end of
  // the text when none follows.
  std::size_t next_special(std::size_t from, bool comma) const {
    for (; from < text_.size(); ++from) {
      const char c = text_[from];
      if (c > ',') continue;  // letters, digits and most marks: past every one that matters
      if (c == '"' || c == '\r' || c == '\n' || (comma && c == ',')) break;
    }
    return from;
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

bool needs_quotes(std::string_view text) {
  for (const char c : text)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void append_csv_field(std::string& out, std::string_view text) {
  if (!needs_quotes(text)) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

CsvTable read_csv(std::string_view bytes) {
  if (bytes.starts_with(byte_order_mark)) bytes.remove_prefix(byte_order_mark.size());
  return CsvReader(bytes).read();
}

std::string csv_field(std::string_view text) {
  std::string field;
  append_csv_field(field, text);
  return field;
}

void append_csv_record(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    append_csv_field(out, fields[i]);
  }
  out += "\r\n";
}

std::string csv_record(const std::vector<std::string>& fields) {
  std::string line;
  append_csv_record(line, fields);
  return line;
}

}  // namespace exchange
