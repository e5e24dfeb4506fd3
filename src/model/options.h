// SPDX-License-Identifier: GPL-3.0-or-later
// The options of a run: the devices, printer and trace file the command line named, and what
// the environment asked for.
#pragma once

#include <string>

namespace model {

// What the command line and the environment chose; empty strings mean the defaults.
struct Options {
  std::string com1_device;
  std::string com2_device;
  std::string printer_file;
  std::string trace_file;
  bool no_colour = false;  // NO_COLOR: start in monochrome whatever "DISPLAY.CFG" says
};

}  // namespace model
