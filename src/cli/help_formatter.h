// SPDX-License-Identifier: GPL-3.0-or-later
// Help texts that fit an 80-column terminal: CLI11's help layout with every description,
// option text and footer wrapped at 79 columns.
#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The widest line any help text may have.
inline constexpr std::size_t help_width = 79;

// `text` with each of its lines broken between words so that none is wider than `width`; a
// single word wider than that keeps its own line. Line breaks already in the text stay.
std::string wrap_text(std::string_view text, std::size_t width);

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App* app) const override;
  std::string make_footer(const CLI::App* app) const override;
  std::string make_subcommand(const CLI::App* sub) const override;
  std::string make_option_desc(const CLI::Option* option) const override;

 private:
  // The room beside the column of option and subcommand names.
  std::size_t description_width() const;
};

}  // namespace cli
