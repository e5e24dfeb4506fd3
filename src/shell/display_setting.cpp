// Reading and storing the display mode.
#include "shell/display_setting.h"

#include <cctype>

#include "platform/files.h"
#include "shell/file_error_box.h"
#include "shell/number_text.h"

namespace shell {

int parse_display_setting(std::string_view content) {
  std::size_t i = 0;
  while (i < content.size() && (content[i] == ' ' || content[i] == '\t')) ++i;
  if (i < content.size() && (content[i] == '-' || content[i] == '+')) ++i;
  bool digits = false;
  bool nonzero = false;
  for (; i < content.size() && std::isdigit(static_cast<unsigned char>(content[i])); ++i) {
    digits = true;
    nonzero = nonzero || content[i] != '0';
  }
  return digits && nonzero ? -1 : 0;
}

std::string display_setting_bytes(int colour_display) {
  return number_text(colour_display) + " \r\n";
}

int read_display_setting() {
  const auto name = platform::find_file(display_file_name);
  if (!name) return 0;
  const auto content = platform::read_file(*name);
  return content ? parse_display_setting(*content) : 0;
}

void save_display_setting(App& app) {
  app.state.io_error = 0;
  const platform::FileError error = platform::write_file_atomically(
      display_file_name, display_setting_bytes(app.state.colour_display));
  if (error) {
    app.state.io_error = 1;
    show_file_error(app, error, "Cannot write " + std::string(display_file_name));
  }
}

}  // namespace shell
