// SPDX-License-Identifier: GPL-3.0-or-later
// Typed group and channel numbers: the check and the shared dialog loop.
#include "common/number_entry.h"

#include <algorithm>
#include <string>

#include "ui/toolkit.h"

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
  int& button = app.focus_sub.current_button;
  int& field = app.focus_sub.current_edit_field;
  button = 0;
  field = 1;

  // Checks one field; on a problem the message is shown and false returned.
  const auto check = [&](int f) {
    const std::string_view problem =
        number_entry_problem(ui.edit_field_text(f), entry.limit, entry.out_of_range_message);
    if (problem.empty()) return true;
    show_problem(app, problem);
    return false;
  };
  const auto ok = [&]() -> std::optional<std::array<int, 2>> {
    std::array<int, 2> numbers{};
    for (int f = 1; f <= entry.field_count; ++f) {
      if (!check(f)) return std::nullopt;
      numbers[static_cast<std::size_t>(f - 1)] = number_entry_value(ui.edit_field_text(f));
    }
    return numbers;
  };

  for (;;) {
    int b = button;
    int f = button != 0 ? 0 : field;
    ui.run_dialog(b, f, button != 0 ? ui::InputType::none : ui::InputType::digits, 0);
    switch (ui.dialog_event()) {
      case ui::DialogEvent::field_click:
        button = 0;
        field = ui.clicked_field();
        break;
      case ui::DialogEvent::escape:
        return std::nullopt;
      case ui::DialogEvent::enter:
        if (ui.button_state(1) != 2) return std::nullopt;
        if (auto numbers = ok()) return numbers;
        break;
      case ui::DialogEvent::button_click:
        if (ui.clicked_button() != 1) return std::nullopt;
        if (auto numbers = ok()) return numbers;
        break;
      case ui::DialogEvent::tab:
        if (button == 0) {
          ui.set_button_state(2, 1);
          ui.set_button_state(1, 2);
          button = 1;
          field = 0;
        } else if (button == 1) {
          ui.set_button_state(1, 1);
          ui.set_button_state(2, 2);
          button = 2;
        } else {
          ui.set_button_state(2, 1);
          ui.set_button_state(1, 2);
          button = 0;
          field = 1;
        }
        break;
      case ui::DialogEvent::shift_tab:
        if (button == 1) {
          button = 0;
          field = 1;
        } else if (button == 2) {
          ui.set_button_state(2, 1);
          ui.set_button_state(1, 2);
          button = 1;
        }
        break;
      case ui::DialogEvent::up:
      case ui::DialogEvent::down:
        if (entry.arrows_switch_fields && button == 0 && check(field)) field = field == 1 ? 2 : 1;
        break;
      default:
        break;
    }
  }
}

}  // namespace common
