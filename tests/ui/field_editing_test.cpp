// SPDX-License-Identifier: GPL-3.0-or-later
// The editing rules of typed fields, key by key.
#include "ui/field_editing.h"

#include <gtest/gtest.h>

namespace ui {

// Declared in namespace ui so that gtest finds it by argument-dependent lookup and prints a
// failing FieldEdit as text, cursor and beep.
void PrintTo(const FieldEdit& e, std::ostream* os) {
  *os << "{\"" << e.text << "\", cursor " << e.cursor << (e.beep ? ", beep}" : "}");
}

}  // namespace ui

namespace {

using ui::FieldKey;
constexpr auto digits = ui::InputType::digits;
constexpr auto decimal = ui::InputType::decimal;
constexpr auto code = ui::InputType::code;

// One row of the table: the field before the key (text and cursor), the key with its character,
// and the expected text, cursor and beep after it; decimal_position is 4 in every decimal row,
// where "450.0125" has its point at index 3.
struct Case {
  const char* name;
  ui::InputType type;
  int decimal_position;
  const char* text;
  int cursor;
  FieldKey key;
  char c;
  const char* want_text;
  int want_cursor;
  bool want_beep;
};

// Only the name is printed, so a failure points to its row in the table.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class FieldEditing : public ::testing::TestWithParam<Case> {};

// One call per row; the whole FieldEdit is compared, so a wrong beep fails as surely as wrong
// text.
TEST_P(FieldEditing, AppliesTheRule) {
  const Case& k = GetParam();
  const ui::FieldEdit out =
      ui::edit_typed_field(k.text, k.cursor, k.key, k.c, k.type, k.decimal_position);
  EXPECT_EQ(out, (ui::FieldEdit{k.want_text, k.want_cursor, k.want_beep}));
}

// Short key names keep each table row on one or two lines.
constexpr auto chr = FieldKey::character;
constexpr auto bs = FieldKey::backspace;
constexpr auto del = FieldKey::delete_key;
constexpr auto left = FieldKey::left;
constexpr auto right = FieldKey::right;

// The name generator uses Case::name, so every name must be unique and made of letters, digits and
// underscores. Per the rows, decimal fields skip the point: a digit typed on index 3 lands at 4
// and moves the cursor to 5, and backspace from 4 clears index 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, FieldEditing,
    ::testing::Values(
        // Digits overwrite and move right; anything else is refused.
        Case{"digits_overwrite", digits, 0, "12 ", 0, chr, '7', "72 ", 1, false},
        Case{"digits_refuse_plus", digits, 0, "12 ", 1, chr, '+', "12 ", 1, true},
        Case{"digits_refuse_point", digits, 0, "12 ", 1, chr, '.', "12 ", 1, true},
        Case{"digits_refuse_letter", digits, 0, "12 ", 1, chr, 'a', "12 ", 1, true},
        Case{"last_position_blank_no_beep", digits, 0, "12 ", 2, chr, '3', "123", 2, false},
        Case{"last_position_full_beeps", digits, 0, "123", 2, chr, '9', "129", 2, true},
        Case{"digits_backspace_closes_gap", digits, 0, "123", 2, bs, 0, "13 ", 1, false},
        Case{"digits_backspace_at_start", digits, 0, "123", 0, bs, 0, "123", 0, true},
        Case{"digits_delete_closes_gap", digits, 0, "123", 0, del, 0, "23 ", 0, false},
        Case{"digits_delete_past_end", digits, 0, "1  ", 1, del, 0, "1  ", 1, true},
        Case{"left_at_start", digits, 0, "123", 0, left, 0, "123", 0, true},
        Case{"right_at_end", digits, 0, "123", 2, right, 0, "123", 2, true},
        Case{"right_moves", digits, 0, "123", 0, right, 0, "123", 1, false},
        // Decimal: "_" padding, the point fixed at the decimal position.
        Case{"decimal_digit_before_point_rests_on_it", decimal, 4, "450.0125", 2, chr, '1',
             "451.0125", 3, false},
        Case{"decimal_point_accepted_at_position", decimal, 4, "45_.____", 3, chr, '.', "45_.____",
             4, false},
        Case{"decimal_point_refused_elsewhere", decimal, 4, "45_.____", 2, chr, '.', "45_.____", 2,
             true},
        Case{"decimal_point_refused_after_it", decimal, 4, "450.____", 4, chr, '.', "450.____", 4,
             true},
        Case{"decimal_digit_on_point_lands_behind", decimal, 4, "450.____", 3, chr, '9', "450.9___",
             5, false},
        Case{"decimal_letter_refused", decimal, 4, "450.____", 0, chr, 'A', "450.____", 0, true},
        Case{"decimal_last_position_beeps", decimal, 4, "450.0125", 7, chr, '0', "450.0120", 7,
             true},
        Case{"decimal_last_position_padding_quiet", decimal, 4, "450.012_", 7, chr, '5', "450.0125",
             7, false},
        Case{"decimal_backspace_leaves_underscore", decimal, 4, "450.0125", 6, bs, 0, "450.0_25", 5,
             false},
        Case{"decimal_backspace_skips_point", decimal, 4, "450.0125", 4, bs, 0, "45_.0125", 2,
             false},
        Case{"decimal_backspace_at_start", decimal, 4, "450.0125", 0, bs, 0, "450.0125", 0, true},
        Case{"decimal_delete_leaves_underscore", decimal, 4, "450.0125", 1, del, 0, "4_0.0125", 1,
             false},
        Case{"decimal_delete_never_removes_point", decimal, 4, "450.0125", 3, del, 0, "450.0125", 3,
             true},
        Case{"decimal_delete_past_end", decimal, 4, "450.____", 4, del, 0, "450.____", 4, true},
        Case{"decimal_right_skips_point", decimal, 4, "450.0125", 2, right, 0, "450.0125", 4,
             false},
        Case{"decimal_left_skips_point", decimal, 4, "450.0125", 4, left, 0, "450.0125", 2, false},
        // Code: letters upper-cased, inserting, the last character dropped when full.
        Case{"code_inserts", code, 0, "AC  ", 1, chr, 'b', "ABC ", 2, false},
        Case{"code_full_drops_last", code, 0, "ABCD", 0, chr, 'x', "XABC", 1, false},
        Case{"code_last_position_beeps", code, 0, "ABCD", 3, chr, 'z', "ABCZ", 3, true},
        Case{"code_symbols", code, 0, "    ", 0, chr, '#', "#   ", 1, false},
        Case{"code_refuses_blank_minus", code, 0, "A   ", 1, chr, '-', "A   ", 1, true},
        Case{"code_refuses_slash", code, 0, "A   ", 1, chr, '/', "A   ", 1, true},
        Case{"code_backspace", code, 0, "ABC ", 2, bs, 0, "AC  ", 1, false},
        Case{"code_delete", code, 0, "ABC ", 0, del, 0, "BC  ", 0, false},
        Case{"code_delete_past_end", code, 0, "ABC ", 3, del, 0, "ABC ", 3, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Decimal text is padded with "_" to 8 characters around the point, and a blank field becomes all
// "_" except the point.
TEST(FieldText, Type3PaddingAndEmptiedField) {
  EXPECT_EQ(ui::normalised_field_text("450.0125", 8, decimal, 4), "450.0125");
  EXPECT_EQ(ui::normalised_field_text("450.", 8, decimal, 4), "450.____");
  EXPECT_EQ(ui::normalised_field_text(" ", 8, decimal, 4), "___.____");
  EXPECT_EQ(ui::normalised_field_text("___.____", 8, decimal, 4), "___.____");
  // An emptied field: every digit removed leaves "_" everywhere except the point.
  std::string text = "12_.____";
  // Cursor 2 is the first "_" after "12"; the first backspace clears index 1, cursor 1, the second
  // clears index 0, cursor 0.
  int cursor = 2;
  for (int i = 0; i < 2; ++i) {
    const ui::FieldEdit out =
        ui::edit_typed_field(text, cursor, FieldKey::backspace, 0, decimal, 4);
    text = out.text;
    cursor = out.cursor;
  }
  EXPECT_EQ(text, "___.____");
}

// Digit and code fields are padded with blanks or cut to the width, here 3.
TEST(FieldText, BlankPaddedAndCut) {
  EXPECT_EQ(ui::normalised_field_text("12", 3, digits, 0), "12 ");
  EXPECT_EQ(ui::normalised_field_text("ABCDE", 3, code, 0), "ABC");
}

// A decimal field is entered at 0; a code field at its first blank, at its last index when full,
// and at 0 when empty.
TEST(FieldText, EntryCursor) {
  EXPECT_EQ(ui::entry_cursor("450.0125", decimal), 0);
  EXPECT_EQ(ui::entry_cursor("AB  ", code), 2);
  EXPECT_EQ(ui::entry_cursor("ABCD", code), 3);
  EXPECT_EQ(ui::entry_cursor("    ", code), 0);
}

}  // namespace
