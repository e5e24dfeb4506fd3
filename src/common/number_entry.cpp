// SPDX-License-Identifier: GPL-3.0-or-later
// Typed group and channel numbers: the check and the key table of the two windows.
#include "common/number_entry.h"

#include <algorithm>
#include <string>

#include "ui/modal_dialog.h"

namespace common {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

void show_problem(app::App& app, std::string_view message) {
  app.ui.alert_box(ui::AlertStyle::centred, message,
                   ui::Rect{.top = 9, .left = 50, .bottom = 12, .right = 69}, "Cancel");
}

}  // namespace

int number_entry_value(std::string_view text) {
  // Digits only can be typed; the value is read up to the first blank inside the text.
  long value = 0;
  for (char c : trimmed(text)) {
    if (c < '0' || c > '9') break;
    value = std::min(value * 10 + (c - '0'), 100000L);
  }
  return static_cast<int>(value);
}

std::string_view number_entry_problem(std::string_view text, int limit,
                                      std::string_view out_of_range_message) {
  if (trimmed(text).empty()) return "Invalid Input|";
  const int value = number_entry_value(text);
  if (value < 1 || value > limit) return out_of_range_message;
  return "";
}

std::optional<std::array<int, 2>> run_number_entry(app::App& app, const NumberEntry& entry) {
  ui::Toolkit& ui = app.ui;
  app.focus_sub = {0, 1};

  // Checks one field; on a problem the message is shown and false returned.
  const auto check = [&](int f) {
    const std::string_view problem =
        number_entry_problem(ui.edit_field_text(f), entry.limit, entry.out_of_range_message);
    if (problem.empty()) return true;
    show_problem(app, problem);
    return false;
  };
  std::optional<std::array<int, 2>> numbers;
  // OK: every number valid, or the window stays.
  const auto ok = [&] {
    std::array<int, 2> typed{};
    for (int f = 1; f <= entry.field_count; ++f) {
      if (!check(f)) return ui::Step::stay;
      typed[static_cast<std::size_t>(f - 1)] = number_entry_value(ui.edit_field_text(f));
    }
    numbers = typed;
    return ui::Step::close;
  };

  ui::ModalDialog dialog(ui, app.focus_sub);
  dialog.keys.button_count = 2;
  dialog.keys.input = [](const ui::DialogFocus& focus) {
    return ui::FieldInput{focus.on_field() ? ui::InputType::digits : ui::InputType::none};
  };
  dialog.keys.press = [&](int button, ui::DialogEvent) {
    return button == 1 ? ok() : ui::Step::close;
  };
  dialog.keys.tab_clears_lit_button = true;
  // The numbers are checked when Up or Down leaves them, never on Tab or a click.
  dialog.keys.arrow_ring = [&] { return entry.arrows_switch_fields ? entry.field_count : 0; };
  dialog.keys.may_leave = [&](int f, ui::DialogEvent by) {
    return by == ui::DialogEvent::tab || by == ui::DialogEvent::field_click || check(f);
  };
  dialog.run();
  return numbers;
}

}  // namespace common
