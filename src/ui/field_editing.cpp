// SPDX-License-Identifier: GPL-3.0-or-later
// Editing rules of the typed edit fields (digits, decimal and code), free of any drawing.
#include "ui/field_editing.h"

#include <algorithm>
#include <string_view>

namespace ui {

namespace {

char padding(InputType input_type) {
  return input_type == InputType::decimal ? '_' : ' ';
}

// A blank of the field: the padding character of its type.
bool is_blank(char c, InputType input_type) {
  return c == ' ' || (input_type == InputType::decimal && c == '_');
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Everything from `from` to the end is padding: there is nothing left to delete.
bool only_padding_from(const std::string& text, int from, InputType input_type) {
  return std::all_of(text.begin() + from, text.end(), [&](char c) {
    return is_blank(c, input_type) || (input_type == InputType::decimal && c == '.');
  });
}

FieldEdit refused(const std::string& text, int cursor) {
  return {text, cursor, true};
}

// Writes c at pos and moves on; on the last position the cursor stays and a beep warns that
// a character was overwritten.
FieldEdit overwrite_at(std::string text, int pos, char c, InputType input_type) {
  const int last = static_cast<int>(text.size()) - 1;
  FieldEdit out;
  if (pos == last) {
    out.beep = !is_blank(text[pos], input_type);
    text[pos] = c;
    out.cursor = pos;
  } else {
    text[pos] = c;
    out.cursor = pos + 1;
  }
  out.text = std::move(text);
  return out;
}

FieldEdit type_character(const std::string& text, int cursor, char c, InputType input_type,
                         int decimal_position) {
  if (!typeable(input_type, c)) return refused(text, cursor);
  const int length = static_cast<int>(text.size());
  if (input_type == InputType::code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (cursor == length - 1) return overwrite_at(text, cursor, c, input_type);
    std::string inserted = text;
    inserted.insert(inserted.begin() + cursor, c);
    inserted.pop_back();  // a full field drops its last character
    return {inserted, cursor + 1, false};
  }
  if (input_type == InputType::decimal) {
    if (c == '.') {
      if (cursor != decimal_position - 1) return refused(text, cursor);
      return {text, std::min(cursor + 1, length - 1), false};
    }
    int pos = cursor;
    if (text[pos] == '.') ++pos;  // a digit typed on the point lands behind it
    if (pos >= length) return refused(text, cursor);
    return overwrite_at(text, pos, c, input_type);
  }
  return overwrite_at(text, cursor, c, input_type);
}

FieldEdit backspace(std::string text, int cursor, InputType input_type) {
  if (cursor == 0) return refused(text, cursor);
  if (input_type == InputType::decimal) {
    int target = cursor - 1;
    if (text[target] == '.') --target;
    if (target < 0) return refused(text, cursor);
    text[target] = '_';
    return {text, target, false};
  }
  text.erase(text.begin() + (cursor - 1));
  text.push_back(' ');
  return {text, cursor - 1, false};
}

FieldEdit delete_at(std::string text, int cursor, InputType input_type) {
  if (only_padding_from(text, cursor, input_type)) return refused(text, cursor);
  if (input_type == InputType::decimal) {
    if (text[cursor] == '.') return refused(text, cursor);
    text[cursor] = '_';
    return {text, cursor, false};
  }
  text.erase(text.begin() + cursor);
  text.push_back(' ');
  return {text, cursor, false};
}

FieldEdit move_cursor(const std::string& text, int cursor, int step, InputType input_type) {
  int pos = cursor + step;
  const int length = static_cast<int>(text.size());
  if (input_type == InputType::decimal && pos >= 0 && pos < length && text[pos] == '.') pos += step;
  if (pos < 0 || pos >= length) return refused(text, cursor);
  return {text, pos, false};
}

}  // namespace

bool typeable(InputType input_type, char c) {
  switch (input_type) {
    case InputType::digits:
      return is_digit(c);
    case InputType::decimal:
      return is_digit(c) || c == '.';
    case InputType::code: {
      // ASCII letters only, whatever the locale: a PC character above 127 is no file name
      // letter (in a Latin-1 locale isalpha would take some and toupper turn them into
      // frame characters).
      constexpr std::string_view symbols = ".!#$%&'*[]^_`{|}~";
      return is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
             (c != '\0' && symbols.find(c) != std::string_view::npos);
    }
    default:
      return false;
  }
}

std::string normalised_field_text(std::string text, int max_length, InputType input_type,
                                  int decimal_position) {
  text.resize(static_cast<std::size_t>(std::max(max_length, 0)), padding(input_type));
  if (input_type != InputType::decimal || text.empty()) return text;
  const bool has_digit = std::any_of(text.begin(), text.end(), is_digit);
  if (!has_digit) {
    text.assign(text.size(), '_');
  } else {
    for (auto it = text.rbegin(); it != text.rend() && *it == ' '; ++it) *it = '_';
  }
  const int point = decimal_position - 1;
  if (point >= 0 && point < static_cast<int>(text.size()) &&
      (text[point] == ' ' || text[point] == '_'))
    text[point] = '.';
  return text;
}

int entry_cursor(const std::string& text, InputType input_type) {
  if (input_type != InputType::code || text.empty()) return 0;
  const auto last = text.find_last_not_of(' ');
  const int behind = last == std::string::npos ? 0 : static_cast<int>(last) + 1;
  return std::min(behind, static_cast<int>(text.size()) - 1);
}

FieldEdit edit_typed_field(const std::string& text, int cursor, FieldKey key, char c,
                           InputType input_type, int decimal_position) {
  if (text.empty()) return refused(text, 0);
  cursor = std::clamp(cursor, 0, static_cast<int>(text.size()) - 1);
  switch (key) {
    case FieldKey::character:
      return type_character(text, cursor, c, input_type, decimal_position);
    case FieldKey::backspace:
      return backspace(text, cursor, input_type);
    case FieldKey::delete_key:
      return delete_at(text, cursor, input_type);
    case FieldKey::left:
      return move_cursor(text, cursor, -1, input_type);
    case FieldKey::right:
      return move_cursor(text, cursor, +1, input_type);
  }
  return refused(text, cursor);
}

}  // namespace ui
