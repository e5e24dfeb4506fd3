// SPDX-License-Identifier: GPL-3.0-or-later
// A small sub-window of numbers stepped with "+" and "-" (BATTERY SAVE, TIME OUT TIMER):
// one row per value, OK, Cancel and Help, the focus in the second focus pair.
#pragma once

#include <span>
#include <string_view>

#include "app/app.h"
#include "common/help_pages.h"
#include "common/value_steps.h"

namespace common {

struct SteppedValueRow {
  std::string_view label;  // printed at column 3; its words before "[" show the focus
  int stop_col;
  int stop_length;
  int kind;   // value kind of the display: whole number or real number
  int width;  // value area less 3
  StepRule rule;
};

struct SteppedValuesLayout {
  int row1, col1, row2, col2;  // inner area of window 2
  int separator_row;
  std::string_view caption;
  int caption_col;
  int button_row, ok_col, cancel_col, help_col;
  int label_dialog;  // which window's label words show the focus
  HelpContext help_context;
  bool enter_unfocuses_row;
  std::span<const SteppedValueRow> rows;  // rows 2, 3, ... of the window
};

// Runs the window over `values` (one per row, changed in place as the user steps them).
// True when OK closed it: the caller then writes the values to the data set.
bool run_stepped_values_window(app::App& app, const SteppedValuesLayout& layout,
                               std::span<double> values);

}  // namespace common
