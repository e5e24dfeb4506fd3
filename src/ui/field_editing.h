// SPDX-License-Identifier: GPL-3.0-or-later
// The editing rules of typed edit fields as pure functions: what a character, Backspace,
// Delete, Left or Right does to a field's text and cursor for the typed input types.
#pragma once

#include <string>

namespace ui {

// What the focused edit field accepts while run_dialog waits.
enum class InputType {
  none,     // focus on a button
  digits,   // 0-9
  decimal,  // digits, "." only at the decimal position ("_" padding)
  code,     // digits, letters, "." and ! # $ % & ' * [ ] ^ _ ` { | } ~ (inserting)
  stepped,  // nothing typed; + - Left Right become events
};

enum class FieldKey { character, backspace, delete_key, left, right };

// A typed field's text, always exactly max_length bytes, and its cursor (0-based, on a
// character of the text: 0 .. max_length - 1).
struct FieldEdit {
  std::string text;
  int cursor = 0;
  bool beep = false;  // the key was refused or hit an end of the field
  bool operator==(const FieldEdit&) const = default;
};

// Whether `c` may be typed into a field of this input type at all ("." in type 3 is further
// limited to the decimal position by edit_typed_field).
bool typeable(InputType input_type, char c);

// The text as the field keeps it for this input type: cut or padded to max_length, with
// blanks (digits and code) or "_" (decimal). A decimal text gets its "." at decimal_position; one
// that holds no digit at all becomes "_" everywhere except the ".".
std::string normalised_field_text(std::string text, int max_length, InputType input_type,
                                  int decimal_position);

// Where the cursor goes when a field receives the focus: the first position for the
// overwriting digits and decimal, behind the text for the inserting code.
int entry_cursor(const std::string& text, InputType input_type);

// One editing key applied to a normalised text. Digits and decimal overwrite and move right;
// code inserts. In a decimal field the cursor may rest on the "." right after the digit before it
// was typed: a "." typed there is accepted (it steps over), a digit typed there lands behind
// the ".". Left and Right never stop on the ".".
FieldEdit edit_typed_field(const std::string& text, int cursor, FieldKey key, char c,
                           InputType input_type, int decimal_position);

}  // namespace ui
