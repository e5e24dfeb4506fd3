// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report as lines of text: the heading, the group layout and the common data on
// the first page, then a block per programmed channel, with the empty lines of the page ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "model/programming_data.h"

namespace files {

// The line printed first to see whether the printer answers; it stays on the paper.
inline constexpr const char* printer_test_line = "    ";

// One line, seen in the listing that holds it.
struct ReportLine {
  std::string_view text;
  bool esc_check = false;  // look for Esc on the keyboard before printing this line
};

// Every line of the report in one text, without line ends, line by line.
class ReportListing {
 public:
  // Where a line lies in the text.
  struct Span {
    std::uint32_t begin = 0;
    std::uint32_t length = 0;
    bool esc_check = false;
  };

  class Iterator {
   public:
    using value_type = ReportLine;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const ReportListing* listing, std::size_t index) : listing_(listing), index_(index) {}
    ReportLine operator*() const { return (*listing_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const ReportListing* listing_ = nullptr;
    std::size_t index_ = 0;
  };

  ReportListing(std::string text, std::vector<Span> lines)
      : text_(std::move(text)), lines_(std::move(lines)) {}

  std::size_t size() const { return lines_.size(); }
  ReportLine operator[](std::size_t i) const {
    const Span& line = lines_[i];
    return {std::string_view(text_).substr(line.begin, line.length), line.esc_check};
  }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, lines_.size()}; }

 private:
  std::string text_;
  std::vector<Span> lines_;
};

// Every line after the printer test line.
ReportListing report_listing(const model::ProgrammingData& data);

}  // namespace files
