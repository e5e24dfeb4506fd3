// SPDX-License-Identifier: GPL-3.0-or-later
// The technician's console of a fleet on standard error: one status line per port, redrawn
// in place on a terminal, with the lines that stay (a radio's result) written above them;
// elsewhere (a log file, a pipe) each event is a plain line of its own.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// "1 ttyUSB0": the port's number (its key) and its device without "/dev/".
std::string fleet_port_label(int number, const std::string& device);
// "1 ttyUSB0  radio 7  ANI 127", or without the code "1 ttyUSB0  radio 7".
std::string fleet_radio_label(const std::string& port_label, int radio, const std::string& ani);

class FleetDisplay {
 public:
  // `columns`: the terminal's width (0 when unknown); status lines are cut to fit it.
  FleetDisplay(std::ostream& err, bool terminal, int ports, int columns);

  bool terminal() const { return terminal_; }
  // The port's status line (shown on a terminal only); `draw` shows the lines as they are.
  void status(int port_index, std::string line);
  void draw();
  // A port's new state: its status line on a terminal, a plain line elsewhere.
  void event(int port_index, const std::string& line);
  // A line that stays, above the status lines.
  void note(const std::string& line);
  // Leaves the status lines as they stand; what follows starts below them.
  void finish();

 private:
  std::string to_block_start() const;

  std::ostream& err_;
  bool terminal_;
  std::size_t width_;
  std::vector<std::string> lines_;
  int drawn_ = 0;  // status lines on the screen below the notes
};

}  // namespace cli
