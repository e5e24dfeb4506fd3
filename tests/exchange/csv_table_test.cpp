// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing CSV as RFC 4180 has it, and as spreadsheets save it.
#include "exchange/csv_table.h"

#include <gtest/gtest.h>

namespace exchange {
namespace {

using Fields = std::vector<std::string>;

// Drops each record's line number, so a case can compare the fields alone.
std::vector<Fields> fields_of(const CsvTable& table) {
  std::vector<Fields> all;
  for (const CsvRecord& r : table.records) all.push_back(r.fields);
  return all;
}

// One input to read_csv, with a name for failure messages and the fields each record must hold, in
// order.
struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<Fields> records;
};

// CR LF, LF and a lone CR each end a record. A leading byte order mark is dropped, blank lines
// give no record, blanks around a field are kept, and text after a closing quote joins the field.
TEST(CsvTable, ReadsFieldsAsSpreadsheetsAndRfc4180WriteThem) {
  const ReadCase cases[] = {
      {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"LF, no line end at the end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"lone CR", "a\rb\r", {{"a"}, {"b"}}},
      {"byte order mark", "\xEF\xBB\xBFLocation,Name\n1,X\n", {{"Location", "Name"}, {"1", "X"}}},
      {"quoted comma", "1,\"Gate, north\",3\n", {{"1", "Gate, north", "3"}}},
      {"doubled quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
      {"line breaks inside quotes", "\"a\r\nb\nc\",d\n", {{"a\r\nb\nc", "d"}}},
      {"empty fields", ",,\n\"\",x\n", {{"", "", ""}, {"", "x"}}},
      {"blank lines skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
      {"blanks kept", " a , b \n", {{" a ", " b "}}},
      {"text after a closing quote kept", "\"ab\"c,d\n", {{"abc", "d"}}},
  };
  // Every case must read without a problem as well as give its records.
  for (const ReadCase& c : cases) {
    const CsvTable table = read_csv(c.bytes);
    EXPECT_EQ(table.problem, "") << c.name;
    EXPECT_EQ(fields_of(table), c.records) << c.name;
  }
}

TEST(CsvTable, RecordsAreNamedByTheLineTheyStartOn) {
  const CsvTable table = read_csv("h1,h2\r\n\"two\r\nlines\",x\r\n\r\nlast,\"a\nb\"\nend\n");
  ASSERT_EQ(table.records.size(), 4u);
  EXPECT_EQ(table.records[0].line, 1);
  EXPECT_EQ(table.records[1].line, 2);
  EXPECT_EQ(table.records[2].line, 5);
  EXPECT_EQ(table.records[3].line, 7);
}

TEST(CsvTable, AQuotedFieldLeftOpenIsAProblemOfItsLine) {
  const CsvTable table = read_csv("a,b\nc,\"open\nd,e\n");
  EXPECT_EQ(table.problem, "a quoted field is not closed");
  EXPECT_EQ(table.problem_line, 2);
}

// Only a comma, a double quote or a line break forces quotes, and inner quotes are doubled.
// csv_record joins the fields with commas and ends with CR LF, so an empty last field leaves a
// trailing comma.
TEST(CsvTable, FieldsAreQuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(csv_field("AB*"), "AB*");
  EXPECT_EQ(csv_field(""), "");
  EXPECT_EQ(csv_field("a,b"), "\"a,b\"");
  EXPECT_EQ(csv_field("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(csv_field("a\nb"), "\"a\nb\"");
  EXPECT_EQ(csv_record({"1", "x,y", ""}), "1,\"x,y\",\r\n");
}

// Quoted commas, doubled quotes and an embedded CR LF must all survive writing and reading
// unchanged.
TEST(CsvTable, WhatIsWrittenReadsBackTheSame) {
  const std::vector<Fields> records = {
      {"Location", "Name", "Comment"}, {"1", "a,b", "\"quoted\""}, {"2", "", "two\r\nlines"}};
  std::string bytes;
  for (const Fields& f : records) bytes += csv_record(f);
  EXPECT_EQ(fields_of(read_csv(bytes)), records);
}

}  // namespace
}  // namespace exchange
