// SPDX-License-Identifier: GPL-3.0-or-later
// The fleet's status lines with ANSI cursor movements.
#include "cli/fleet_display.h"

#include <ostream>

namespace cli {

// Only a leading "/dev/" is removed. Port 1 on "/dev/ttyUSB0" gives "1 ttyUSB0"; any other path
// stays whole.
std::string fleet_port_label(int number, const std::string& device) {
  const std::string_view name =
      device.starts_with("/dev/") ? std::string_view(device).substr(5) : std::string_view(device);
  return std::to_string(number) + " " + std::string(name);
}

std::string fleet_radio_label(const std::string& port_label, int radio, const std::string& ani) {
  std::string label = port_label + "  radio " + std::to_string(radio);
  if (!ani.empty()) label += "  ANI " + ani;
  return label;
}

FleetDisplay::FleetDisplay(std::ostream& err, bool terminal, int ports, int columns)
    : err_(err),
      terminal_(terminal),
      // The last column is left free: a full line would move the cursor on by itself.
      width_(columns > 1 ? static_cast<std::size_t>(columns - 1) : 79),
      lines_(static_cast<std::size_t>(ports)) {}

void FleetDisplay::status(int port_index, std::string line) {
  // at() throws on an index outside the ports given to the constructor.
  lines_.at(static_cast<std::size_t>(port_index)) = std::move(line);
}

// The cursor rests on the last drawn status line, so with 3 lines drawn the escape is "\r\x1b[2A"
// (two lines up). With one line it is only "\r", and with none it is nothing.
std::string FleetDisplay::to_block_start() const {
  if (drawn_ == 0) return "";
  return drawn_ > 1 ? "\r\x1b[" + std::to_string(drawn_ - 1) + "A" : "\r";
}

void FleetDisplay::draw() {
  if (!terminal_) return;
  std::string text = to_block_start();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Each line is cut to width, then erased to its end, so a shorter status hides the longer one
    // it replaces. The last line gets no newline, which keeps the cursor where to_block_start
    // expects it.
    text += lines_[i].substr(0, width_) + "\x1b[K";
    if (i + 1 < lines_.size()) text += '\n';
  }
  drawn_ = static_cast<int>(lines_.size());
  err_ << text << std::flush;
}

void FleetDisplay::event(int port_index, const std::string& line) {
  if (!terminal_) {
    note(line);
    return;
  }
  status(port_index, line);
  draw();
}

void FleetDisplay::note(const std::string& line) {
  if (!terminal_) {
    err_ << line << '\n' << std::flush;
    return;
  }
  // Clears from the block's first line to the end of the screen and writes the note there. drawn_
  // is then reset so draw puts a fresh block below the note.
  err_ << to_block_start() << "\x1b[J" << line << '\n';
  drawn_ = 0;
  draw();
}

void FleetDisplay::finish() {
  // Moves below the block, so later output does not overwrite the last status line.
  if (drawn_ > 0) err_ << '\n' << std::flush;
  drawn_ = 0;
}

}  // namespace cli
