// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-width text fields of the data set: always exactly N bytes, blank-padded on the right.
// Assigning a shorter text pads it, a longer one is cut.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace model {

template <std::size_t N>
class FixedText {
 public:
  FixedText() { bytes_.fill(' '); }
  FixedText(std::string_view text) { assign(text); }  // NOLINT: plain assignment reads best

  FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  void assign(std::string_view text) {
    const std::size_t kept = std::min(N, text.size());
    std::copy_n(text.begin(), kept, bytes_.begin());
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(kept), bytes_.end(), ' ');
  }
  std::string_view view() const { return {bytes_.data(), N}; }
  std::string str() const { return std::string(view()); }
  // The text without its trailing blanks.
  std::string trimmed() const {
    std::string s = str();
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  bool blank() const { return view().find_first_not_of(' ') == std::string_view::npos; }
  char operator[](std::size_t i) const { return bytes_[i]; }
  static constexpr std::size_t size() { return N; }
  bool operator==(const FixedText&) const = default;

 private:
  std::array<char, N> bytes_;
};

}  // namespace model
