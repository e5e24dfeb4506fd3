// SPDX-License-Identifier: GPL-3.0-or-later
// Wrapping the help texts.
#include "cli/help_formatter.h"

#include <algorithm>
#include <sstream>

namespace cli {

namespace {

void wrap_line(std::string_view line, std::size_t width, std::string& out) {
  std::size_t used = 0;
  while (!line.empty()) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    if (used > 0 && used + 1 + word.size() > width) {
      out += '\n';
      used = 0;
    }
    if (used > 0) {
      out += ' ';
      ++used;
    }
    out += word;
    used += word.size();
  }
}

}  // namespace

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
  return help_width > get_column_width() ? help_width - get_column_width() : 1;
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
  return wrap_text(CLI::Formatter::make_description(app), help_width);
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
  return wrap_text(CLI::Formatter::make_footer(app), help_width);
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
  std::stringstream out;
  CLI::detail::format_help(out, sub->get_display_name(true),
                           wrap_text(sub->get_description(), description_width()),
                           get_column_width());
  return out.str();
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
  return wrap_text(option->get_description(), description_width());
}

}  // namespace cli
