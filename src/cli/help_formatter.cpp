// SPDX-License-Identifier: GPL-3.0-or-later
// Wrapping the help texts.
#include "cli/help_formatter.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "model/word_wrap.h"

namespace cli {

namespace {

// Appends the wrapped pieces of one line to `out`, putting LF only between them, so the caller
// decides which line ends follow.
void wrap_line(std::string_view line, std::size_t width, std::string& out) {
  const std::vector<std::string> lines = model::wrapped_words(line, width);
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? "\n" : "") + lines[i];
}

}  // namespace

// Each LF-separated piece is wrapped on its own and the LF is put back, so breaks already in the
// text survive; a trailing LF leaves an empty last piece, so it is kept too.
std::string wrap_text(std::string_view text, std::size_t width) {
  std::string out;
  for (;;) {
    const std::size_t newline = text.find('\n');
    wrap_line(text.substr(0, newline), width, out);
    if (newline == std::string_view::npos) break;
    out += '\n';
    text.remove_prefix(newline + 1);
  }
  return out;
}

std::size_t HelpFormatter::description_width() const {
  // Returns 1 instead of letting the unsigned subtraction wrap when the name column reaches the
  // help width; with a column of 30 the descriptions get 49 columns.
  return help_width > get_column_width() ? help_width - get_column_width() : 1;
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
  // Descriptions and footers are not indented beside the name column, so they get the whole help
  // width.
  return wrap_text(CLI::Formatter::make_description(app), help_width);
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
  return wrap_text(CLI::Formatter::make_footer(app), help_width);
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
  std::stringstream out;
  // Builds the subcommand line as CLI11 lays it out, but with the description wrapped to the room
  // beside the name column.
  CLI::detail::format_help(out, sub->get_display_name(true),
                           wrap_text(sub->get_description(), description_width()),
                           get_column_width());
  return out.str();
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
  return wrap_text(option->get_description(), description_width());
}

}  // namespace cli
