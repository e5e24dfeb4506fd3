// SPDX-License-Identifier: GPL-3.0-or-later
// The editing rules of typed edit fields as pure functions: what a character, Backspace,
// Delete, Left or Right does to a field's text and cursor for input types 1, 3 and 4.
#pragma once

#include <string>

namespace ui {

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
bool typeable(int input_type, char c);

// The text as the field keeps it for this input type: cut or padded to max_length, with
// blanks (types 1 and 4) or "_" (type 3). A type 3 text gets its "." at decimal_position; one
// that holds no digit at all becomes "_" everywhere except the ".".
std::string normalised_field_text(std::string text, int max_length, int input_type,
                                  int decimal_position);

// Where the cursor goes when a field receives the focus: the first position for the
// overwriting types 1 and 3, behind the text for the inserting type 4.
int entry_cursor(const std::string& text, int input_type);

// One editing key applied to a normalised text. Types 1 and 3 overwrite and move right;
// type 4 inserts. In type 3 the cursor may rest on the "." right after the digit before it
// was typed: a "." typed there is accepted (it steps over), a digit typed there lands behind
// the ".". Left and Right never stop on the ".".
FieldEdit edit_typed_field(const std::string& text, int cursor, FieldKey key, char c,
                           int input_type, int decimal_position);

}  // namespace ui
