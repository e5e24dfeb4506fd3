// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/field_labels.h"

#include <gtest/gtest.h>

#include "model/programming_data.h"

namespace channel {

// Declared in namespace channel so googletest finds it by argument-dependent lookup and prints a
// failing FieldLabel as {row, col, "words", wrap|cut}.
void PrintTo(const FieldLabel& l, std::ostream* os) {
  *os << "{" << l.row << ", " << l.col << ", \"" << l.words << "\", "
      << (l.print == LabelPrint::wrap ? "wrap" : "cut") << "}";
}

}  // namespace channel

namespace {

using namespace channel;
using model::model_kv7700;
using model::model_vr580;

// Looks up labels by dialog, field and model. The same dialog and field can give a different row
// or different words on model_vr580 and model_kv7700, e.g. dialog 2, field 12 is "EDIT" at row 7
// on one and row 6 on the other.
TEST(FieldLabels, TableOfTheEditorWindows) {
  struct Case {
    int dialog, field, model;
    FieldLabel label;
  } cases[] = {
      {1, 1, model_kv7700, {4, 10, " Group 1", LabelPrint::cut}},
      {1, 9, model_vr580, {12, 10, " Group 9", LabelPrint::cut}},
      {2, 1, model_vr580, {2, 3, "Battery Save Timer", LabelPrint::cut}},
      {2, 8, model_vr580, {9, 3, "PRI CH Delay Time", LabelPrint::cut}},
      {2, 12, model_vr580, {7, 41, "EDIT", LabelPrint::cut}},
      {2, 1, model_kv7700, {2, 3, "Time Out Timer", LabelPrint::cut}},
      {2, 7, model_kv7700, {8, 3, "PRI CH Delay Time", LabelPrint::cut}},
      {2, 12, model_kv7700, {6, 41, "EDIT", LabelPrint::cut}},
      {3, 3, model_kv7700, {4, 3, "RESUME Time", LabelPrint::wrap}},
      {4, 2, model_kv7700, {3, 3, "TX Inhibit  Time", LabelPrint::wrap}},
      {5, 3, model_kv7700, {5, 8, "Tone On", LabelPrint::wrap}},
      {5, 6, model_kv7700, {8, 3, "ANI code", LabelPrint::wrap}},
      {6, 1, model_kv7700, {3, 3, "RX Frequency", LabelPrint::cut}},
      {6, 10, model_kv7700, {12, 3, "Emergency Channel", LabelPrint::cut}},
      {6, 11, model_vr580, {13, 3, "TX Low Power", LabelPrint::cut}},
      {6, 13, model_vr580, {15, 3, "Emergency Code", LabelPrint::cut}},
      {6, 11, model_kv7700, {13, 3, "ANI/Emergency", LabelPrint::cut}},
      {6, 12, model_kv7700, {14, 3, "Emergency Code", LabelPrint::cut}},
  };
  // The last two arguments are fixed at 1, 1 here. The tone test below shows they choose the words
  // of the tone fields, which this table does not cover.
  for (const auto& c : cases)
    EXPECT_EQ(field_label(c.dialog, c.field, c.model, 1, 1), c.label) << c.dialog << "/" << c.field;
}

// Fields the table does not list still return a FieldLabel, but with empty words; this includes
// dialog 7, which the table above has no rows for.
TEST(FieldLabels, UnlistedFieldsHaveNoWords) {
  EXPECT_EQ(field_label(2, 8, model_kv7700, 1, 1).words, "");
  EXPECT_EQ(field_label(2, 10, model_kv7700, 1, 1).words, "");
  EXPECT_EQ(field_label(1, 10, model_kv7700, 1, 1).words, "");
  EXPECT_EQ(field_label(3, 4, model_kv7700, 1, 1).words, "");
  EXPECT_EQ(field_label(7, 1, model_kv7700, 1, 1).words, "");
}

// Field 14 follows the fourth argument and field 15 the fifth. For field 14, a value of 3 gives
// "DCS Code" at row 4, column 51, and 2 gives "RX Tone". Field 14's words are empty when the fifth
// argument is 2 and the fourth is 1.
TEST(FieldLabels, ToneFieldsFollowTheToneTypes) {
  FieldLabel rx = field_label(6, 14, model_kv7700, 3, 1);
  EXPECT_EQ(rx.row, 4);
  EXPECT_EQ(rx.col, 51);
  EXPECT_EQ(rx.words, "DCS Code");
  EXPECT_EQ(field_label(6, 14, model_kv7700, 2, 1).words, "RX Tone");
  EXPECT_EQ(field_label(6, 14, model_kv7700, 1, 2).words, "");
  // For field 15, a fifth argument of 2 gives "TX Tone" at row 6, and 4 gives "DCS Code".
  FieldLabel tx = field_label(6, 15, model_vr580, 1, 2);
  EXPECT_EQ(tx.row, 6);
  EXPECT_EQ(tx.words, "TX Tone");
  EXPECT_EQ(field_label(6, 15, model_vr580, 1, 4).words, "DCS Code");
}

}  // namespace
