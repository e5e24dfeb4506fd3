// SPDX-License-Identifier: GPL-3.0-or-later
// A channel's tone squelch in the seven tone columns of CHIRP's generic CSV (Tone,
// rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode) and back. CHIRP names
// the squelch by a tone mode: Tone (CTCSS sent), TSQL (the same CTCSS both ways), DTCS (the
// same DCS code both ways) or Cross with a cross mode "TX->RX" for everything else.
#pragma once

#include <cstdint>
#include <string>

#include "model/programming_data.h"

namespace exchange {

// One direction's tone: the tone type and code of the channel record (1 NO TONE, 2 CTCSS,
// 3 DCS INVERT, 4 DCS NONINVERT).
struct ToneSetting {
  std::int16_t type = 1;
  std::int16_t code = 1;
  bool operator==(const ToneSetting&) const = default;
};

struct ToneColumns {
  std::string tone_mode;
  std::string r_tone_freq;
  std::string c_tone_freq;
  std::string dtcs_code;
  std::string dtcs_polarity;
  std::string rx_dtcs_code;
  std::string cross_mode;
};

// The columns for a channel; a column the mode does not use holds CHIRP's default value.
ToneColumns tone_columns(ToneSetting rx, ToneSetting tx);

struct ToneReading {
  ToneSetting rx;
  ToneSetting tx;
  std::string column;   // the column at fault; empty when the columns were understood
  std::string problem;  // why they cannot be held by the radio
};

// The tone settings the columns describe, or the reason the radio cannot hold them (a
// reverse squelch, a CTCSS tone one way with a DCS code the other, a tone or code that is
// not in the radio's lists). `receive_only`: a channel that does not transmit (CHIRP's
// Duplex "off") keeps only the squelch it receives with: TSQL's tone, DTCS's code with its
// RX polarity, a cross mode's receive part; Tone alone sends and so gives none.
ToneReading read_tone_columns(const ToneColumns& columns, bool receive_only = false);

// The CTCSS tone as CHIRP writes it ("88.5"); tone 2, which the editor shows as 69.4, is
// written 69.3 as in CHIRP's list.
std::string ctcss_column_text(int code);
// The CTCSS code of a tone in Hz ("88.5", "100"; "69.3" and "69.4" are tone 2); 0 when the
// radio's list has no such tone.
int ctcss_code_of(std::string_view text);
// The DCS code of three octal digits ("023"; leading zeros may be missing, as a spreadsheet
// drops them); 0 when the radio's list has no such code.
int dcs_code_of(std::string_view text);

}  // namespace exchange
