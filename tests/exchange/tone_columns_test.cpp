// SPDX-License-Identifier: GPL-3.0-or-later
// A channel's tone squelch in CHIRP's tone columns, out and back in, and the tone modes the
// radio cannot hold.
#include "exchange/tone_columns.h"

#include <gtest/gtest.h>

namespace exchange {
namespace {

// Tone settings are a type and then a code. Type 1 is no squelch, 2 is CTCSS, and 3 and 4 are the
// two DCS polarities; the code counts from 1 in the radio's list.
constexpr ToneSetting none{1, 1};
constexpr ToneSetting ctcss(int code) {
  return {2, static_cast<std::int16_t>(code)};
}
constexpr ToneSetting dcs_invert(int code) {
  return {3, static_cast<std::int16_t>(code)};
}
constexpr ToneSetting dcs_normal(int code) {
  return {4, static_cast<std::int16_t>(code)};
}

// Joins the seven columns in the order the ExportCase strings use, so that one comparison covers
// every column.
std::string joined(const ToneColumns& c) {
  return c.tone_mode + "," + c.r_tone_freq + "," + c.c_tone_freq + "," + c.dtcs_code + "," +
         c.dtcs_polarity + "," + c.rx_dtcs_code + "," + c.cross_mode;
}

// The squelch a channel receives and sends with, and the seven columns export must write for it.
struct ExportCase {
  ToneSetting rx, tx;
  const char* columns;  // Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode
};

// CTCSS 9 is 88.5 Hz, 13 is 100.0, 2 is 69.4 on the editor (69.3 in CHIRP); DCS 1 is 023,
// 2 is 025, 104 is 754.
const ExportCase export_cases[] = {
    {none, none, ",88.5,88.5,023,NN,023,Tone->Tone"},
    {none, ctcss(13), "Tone,100.0,88.5,023,NN,023,Tone->Tone"},
    {ctcss(2), ctcss(2), "TSQL,69.3,69.3,023,NN,023,Tone->Tone"},
    {ctcss(9), ctcss(13), "Cross,100.0,88.5,023,NN,023,Tone->Tone"},
    {ctcss(9), none, "Cross,88.5,88.5,023,NN,023,->Tone"},
    {dcs_invert(1), dcs_normal(1), "DTCS,88.5,88.5,023,NR,023,Tone->Tone"},
    {dcs_normal(104), dcs_normal(104), "DTCS,88.5,88.5,754,NN,754,Tone->Tone"},
    {dcs_invert(2), dcs_invert(1), "Cross,88.5,88.5,023,RR,025,DTCS->DTCS"},
    {none, dcs_invert(2), "Cross,88.5,88.5,025,RN,023,DTCS->"},
    {dcs_invert(2), none, "Cross,88.5,88.5,025,NR,025,->DTCS"},
    // Never made by the editor, but a data file may hold it: written all the same.
    {dcs_normal(2), ctcss(9), "Cross,88.5,88.5,025,NN,025,Tone->DTCS"},
    {ctcss(9), dcs_invert(1), "Cross,88.5,88.5,023,RN,023,DTCS->Tone"},
};

// Unused columns still get filler values (88.5, 023, NN, Tone->Tone), since the round-trip test
// requires every cell to be in CHIRP's lists. Equal tones give TSQL, a send-only tone gives Tone
// and equal DCS codes give DTCS. Anything else becomes Cross, with the sent value in rToneFreq or
// DtcsCode and the received value in cToneFreq or RxDtcsCode.
TEST(ToneColumns, EveryToneKindIsWrittenInChirpsTerms) {
  for (const ExportCase& c : export_cases)
    EXPECT_EQ(joined(tone_columns(c.rx, c.tx)), c.columns)
        << "rx " << c.rx.type << "/" << c.rx.code << " tx " << c.tx.type << "/" << c.tx.code;
}

// A CTCSS tone paired with a DCS code is written but refused on reading, at CrossMode. Every other
// case must give both settings back.
TEST(ToneColumns, WhatTheEditorCanMakeReadsBackAsWritten) {
  for (const ExportCase& c : export_cases) {
    // Type 2 against 3 or 4 on the other side is the CTCSS-DCS pairing.
    const bool mixed = (c.rx.type == 2 && c.tx.type > 2) || (c.tx.type == 2 && c.rx.type > 2);
    const ToneReading back = read_tone_columns(tone_columns(c.rx, c.tx));
    if (mixed) {
      EXPECT_EQ(back.column, "CrossMode") << c.columns;
      continue;
    }
    EXPECT_EQ(back.problem, "") << c.columns;
    EXPECT_EQ(back.rx, c.rx) << c.columns;
    EXPECT_EQ(back.tx, c.tx) << c.columns;
  }
}

// The columns as a sheet holds them, and the two settings read_tone_columns must give for them.
struct ImportCase {
  ToneColumns columns;
  ToneSetting rx, tx;
};

// Reading is looser than writing. TSQL falls back to rToneFreq when cToneFreq is empty, mode names
// ignore case, tones need no ".0", codes need no leading zero, and an empty polarity reads as N.
// Under Cross the part before "->" is sent and the part after it is received, so Tone->Tone with
// 88.5 and 69.4 sends code 9 and receives code 2.
TEST(ToneColumns, ChirpsOwnWaysOfWritingAToneAreRead) {
  const ImportCase cases[] = {
      // TSQL with only rToneFreq filled in, as a hand-written sheet has it.
      {{"TSQL", "88.5", "", "", "", "", ""}, ctcss(9), ctcss(9)},
      // Letter case, a tone without ".0", a code without its leading zero.
      {{"tone", "100", "", "", "", "", ""}, none, ctcss(13)},
      {{"DTCS", "", "", "23", "nr", "", ""}, dcs_invert(1), dcs_normal(1)},
      {{"Cross", "88.5", "69.4", "", "", "", "Tone->Tone"}, ctcss(2), ctcss(9)},
      {{"Cross", "100.0", "", "", "", "", "Tone->"}, none, ctcss(13)},
      {{"Cross", "", "", "025", "RR", "", "->DTCS"}, dcs_invert(2), none},
      {{"Cross", "", "", "023", "NR", "754", "DTCS->DTCS"}, dcs_invert(104), dcs_normal(1)},
  };
  for (const ImportCase& c : cases) {
    const ToneReading r = read_tone_columns(c.columns);
    EXPECT_EQ(r.rx, c.rx) << c.columns.tone_mode << " " << c.columns.cross_mode;
    EXPECT_EQ(r.tx, c.tx) << c.columns.tone_mode << " " << c.columns.cross_mode;
  }
}

// With the second argument true, the sent side always reads as none and the received side is kept.
// A mode that only sends, such as Tone or Tone->, then leaves no squelch, and a CTCSS-DCS cross is
// accepted because its mixed pair is gone. An empty mode reads as no squelch whatever the other
// columns hold.
TEST(ToneColumns, AChannelThatOnlyReceivesKeepsTheSquelchItReceivesWith) {
  const ImportCase cases[] = {
      {{"TSQL", "100.0", "88.5", "", "", "", ""}, ctcss(9), none},
      {{"DTCS", "", "", "025", "NR", "754", ""}, dcs_invert(2), none},
      {{"Tone", "88.5", "", "", "", "", ""}, none, none},
      {{"Cross", "88.5", "", "", "", "754", "Tone->DTCS"}, dcs_normal(104), none},
      {{"Cross", "", "100.0", "023", "RN", "", "DTCS->Tone"}, ctcss(13), none},
      {{"Cross", "88.5", "", "", "", "", "Tone->"}, none, none},
      {{"", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"}, none, none},
  };
  for (const ImportCase& c : cases) {
    const ToneReading r = read_tone_columns(c.columns, true);
    EXPECT_EQ(r.problem, "") << c.columns.tone_mode << " " << c.columns.cross_mode;
    EXPECT_EQ(r.rx, c.rx) << c.columns.tone_mode << " " << c.columns.cross_mode;
    EXPECT_EQ(r.tx, c.tx) << c.columns.tone_mode << " " << c.columns.cross_mode;
  }
  // A reverse squelch cannot be held whichever way the channel works.
  EXPECT_EQ(read_tone_columns({"TSQL-R", "88.5", "88.5", "", "", "", ""}, true).column, "Tone");
}

// A refused row: the column the problem is put on and the start of its message.
struct RefusedCase {
  ToneColumns columns;
  const char* column;
  const char* problem;
};

// Reverse modes, CTCSS-DCS crosses, cross modes not written as two kinds around "->", tones and
// codes outside the radio's lists, a polarity other than two N or R letters, and missing values
// are each refused on the column at fault.
TEST(ToneColumns, ModesAndValuesTheRadioCannotHoldAreRefusedWithTheirReason) {
  const RefusedCase cases[] = {
      {{"DTCS-R", "", "", "023", "NN", "023", ""},
       "Tone",
       "DTCS-R (reverse squelch) cannot be held: the radio's squelch opens only on its tone or "
       "code"},
      {{"TSQL-R", "88.5", "88.5", "", "", "", ""}, "Tone", "TSQL-R (reverse squelch)"},
      {{"Cross", "88.5", "", "023", "NN", "023", "Tone->DTCS"},
       "CrossMode",
       "Tone->DTCS cannot be held: the editor never pairs a CTCSS tone with a DCS code on one "
       "channel"},
      {{"Cross", "", "88.5", "023", "NN", "", "DTCS->Tone"}, "CrossMode", "DTCS->Tone cannot"},
      {{"Cross", "", "", "", "", "", "Tone=>Tone"}, "CrossMode", "\"Tone=>Tone\" is not a cross"},
      {{"Cross", "", "", "", "", "", ""}, "CrossMode", "\"\" is not a cross mode"},
      {{"Tone", "88.4", "", "", "", "", ""}, "rToneFreq", "88.4 is not one of the radio's 50"},
      {{"Tone", "", "", "", "", "", ""}, "rToneFreq", "no CTCSS tone given"},
      {{"DTCS", "", "", "017", "NN", "", ""}, "DtcsCode", "017 is not one of the radio's 104"},
      {{"DTCS", "", "", "023", "NX", "", ""}, "DtcsPolarity", "\"NX\" is not two letters N or R"},
      // DTCS is DtcsCode both ways; RxDtcsCode is only the received code of a cross mode.
      {{"DTCS", "", "", "", "", "025", ""}, "DtcsCode", "no DCS code given"},
      {{"DV", "", "", "", "", "", ""}, "Tone", "\"DV\" is not a tone mode"},
  };
  for (const RefusedCase& c : cases) {
    const ToneReading r = read_tone_columns(c.columns);
    EXPECT_EQ(r.column, c.column) << c.problem;
    // rfind from position 0 matches only at the start, so each case needs to give just the
    // beginning of the message.
    EXPECT_EQ(r.problem.rfind(c.problem, 0), 0u) << r.problem;
    // After any refusal both settings stay none, so no half-read squelch reaches a channel.
    EXPECT_EQ(r.rx, none);
    EXPECT_EQ(r.tx, none);
  }
}

TEST(ToneColumns, TonesAndCodesAreFoundInTheRadiosLists) {
  EXPECT_EQ(ctcss_code_of("67.0"), 1);
  EXPECT_EQ(ctcss_code_of("69.3"), 2);
  EXPECT_EQ(ctcss_code_of("69.4"), 2);
  EXPECT_EQ(ctcss_code_of("254.1"), 50);
  EXPECT_EQ(ctcss_code_of("88.50"), 9);
  EXPECT_EQ(ctcss_code_of("88"), 0);
  EXPECT_EQ(ctcss_code_of("88.5Hz"), 0);
  EXPECT_EQ(ctcss_column_text(50), "254.1");
  EXPECT_EQ(dcs_code_of("023"), 1);
  EXPECT_EQ(dcs_code_of("23"), 1);
  EXPECT_EQ(dcs_code_of("754"), 104);
  EXPECT_EQ(dcs_code_of("024"), 0);
  EXPECT_EQ(dcs_code_of("089"), 0);
  EXPECT_EQ(dcs_code_of("0023"), 0);
}

}  // namespace
}  // namespace exchange
