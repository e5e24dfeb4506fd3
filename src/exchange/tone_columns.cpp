// SPDX-License-Identifier: GPL-3.0-or-later
// The tone modes of CHIRP's generic CSV against the radio's tone types. The radio sends and
// receives one CTCSS tone or one DCS code each way, never a reverse squelch, and the channel
// editor never pairs a CTCSS tone one way with a DCS code the other.
#include "exchange/tone_columns.h"

#include <array>
#include <charconv>

#include "exchange/cell_text.h"
#include "model/value_lists.h"

namespace exchange {

namespace {

bool is_dcs(ToneSetting s) {
  return s.type == model::tone_type_dcs_invert || s.type == model::tone_type_dcs_noninvert;
}
bool is_ctcss(ToneSetting s) {
  return s.type == model::tone_type_ctcss;
}
bool is_none(ToneSetting s) {
  return !is_dcs(s) && !is_ctcss(s);
}

// DCS INVERT is CHIRP's reversed polarity R, DCS NONINVERT its normal polarity N.
char polarity_letter(ToneSetting s) {
  return s.type == model::tone_type_dcs_invert ? 'R' : 'N';
}

// The tones of the editor's list in Hz, read from their texts once.
const std::array<double, model::ctcss_tone_count>& listed_tones() {
  static const std::array<double, model::ctcss_tone_count> tones = [] {
    std::array<double, model::ctcss_tone_count> hz{};
    for (int code = 1; code <= model::ctcss_tone_count; ++code) {
      const std::string_view t = trimmed(model::ctcss_tone_text(code));
      std::from_chars(t.data(), t.data() + t.size(), hz[static_cast<std::size_t>(code - 1)]);
    }
    return hz;
  }();
  return tones;
}

// The values of the editor's DCS codes, worked out once.
const std::array<int, model::dcs_code_count>& listed_codes() {
  static const std::array<int, model::dcs_code_count> values = [] {
    std::array<int, model::dcs_code_count> v{};
    for (int code = 1; code <= model::dcs_code_count; ++code)
      v[static_cast<std::size_t>(code - 1)] = model::dcs_octal_value(code);
    return v;
  }();
  return values;
}

std::string dcs_text(ToneSetting s) {
  return std::string(model::dcs_code_digits(s.code));
}

// Reads one direction of a ToneReading; the first problem found stays.
class ToneParser {
 public:
  explicit ToneParser(const ToneColumns& c) : c_(c) {}

  ToneSetting ctcss(const std::string& text, const char* column) {
    const std::string_view t = trimmed(text);
    const int code = ctcss_code_of(t);
    if (code == 0)
      fail(column, t.empty() ? std::string("no CTCSS tone given")
                             : std::string(t) + " is not one of the radio's 50 CTCSS tones");
    return code == 0 ? ToneSetting{}
                     : ToneSetting{model::tone_type_ctcss, static_cast<std::int16_t>(code)};
  }

  // polarity_index 0 for the transmitted code, 1 for the received one.
  ToneSetting dcs(const std::string& text, const char* column, int polarity_index) {
    const std::string_view t = trimmed(text);
    const int code = dcs_code_of(t);
    if (code == 0) {
      fail(column, t.empty() ? std::string("no DCS code given")
                             : std::string(t) + " is not one of the radio's 104 DCS codes");
      return {};
    }
    const char letter = polarity(polarity_index);
    if (letter == 0) return {};
    return {static_cast<std::int16_t>(letter == 'R' ? model::tone_type_dcs_invert
                                                    : model::tone_type_dcs_noninvert),
            static_cast<std::int16_t>(code)};
  }

  // The received code of a cross mode: RxDtcsCode, or DtcsCode when that column is empty.
  ToneSetting received_dcs() {
    if (trimmed(c_.rx_dtcs_code).empty()) return dcs(c_.dtcs_code, "DtcsCode", 1);
    return dcs(c_.rx_dtcs_code, "RxDtcsCode", 1);
  }

  void fail(const char* column, std::string problem) {
    if (!reading.problem.empty()) return;
    reading.column = column;
    reading.problem = std::move(problem);
  }

  ToneReading reading;

 private:
  // 'N' or 'R'; 0 after a problem. An empty column is NN, CHIRP's default.
  char polarity(int index) {
    const std::string p = upper_case(trimmed(c_.dtcs_polarity));
    if (p.empty()) return 'N';
    if (p.size() == 2 && (p[0] == 'N' || p[0] == 'R') && (p[1] == 'N' || p[1] == 'R'))
      return p[static_cast<std::size_t>(index)];
    fail("DtcsPolarity", "\"" + std::string(trimmed(c_.dtcs_polarity)) +
                             "\" is not two letters N or R (normal or reversed, TX first)");
    return 0;
  }

  const ToneColumns& c_;
};

}  // namespace

std::string ctcss_column_text(int code) {
  if (code == 2) return "69.3";
  return std::string(trimmed(model::ctcss_tone_text(code)));
}

int ctcss_code_of(std::string_view text) {
  double hz = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hz);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  // Tone 2 is 69.3 Hz in CHIRP's list and on most radios' code cards, 69.4 on the editor's.
  if (hz > 69.25 && hz < 69.45) return 2;
  const std::array<double, model::ctcss_tone_count>& listed = listed_tones();
  for (int code = 1; code <= model::ctcss_tone_count; ++code) {
    const double tone = listed[static_cast<std::size_t>(code - 1)];
    if (hz > tone - 0.05 && hz < tone + 0.05) return code;
  }
  return 0;
}

int dcs_code_of(std::string_view text) {
  if (text.empty() || text.size() > 3) return 0;
  for (const char c : text)
    if (c < '0' || c > '7') return 0;
  // Octal digits name one value: the code whose digits give it is the code written.
  int value = 0;
  for (const char c : text) value = value * 8 + (c - '0');
  const std::array<int, model::dcs_code_count>& listed = listed_codes();
  for (int code = 1; code <= model::dcs_code_count; ++code)
    if (listed[static_cast<std::size_t>(code - 1)] == value) return code;
  return 0;
}

ToneColumns tone_columns(ToneSetting rx, ToneSetting tx) {
  ToneColumns c{"", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"};
  const auto set_polarity = [&c](ToneSetting t, ToneSetting r) {
    c.dtcs_polarity = {is_dcs(t) ? polarity_letter(t) : 'N', is_dcs(r) ? polarity_letter(r) : 'N'};
  };
  set_polarity(tx, rx);
  if (is_ctcss(tx)) c.r_tone_freq = ctcss_column_text(tx.code);
  if (is_ctcss(rx)) c.c_tone_freq = ctcss_column_text(rx.code);
  if (is_dcs(tx)) c.dtcs_code = dcs_text(tx);
  if (is_dcs(rx)) c.rx_dtcs_code = dcs_text(rx);
  // A received code alone goes in both code columns, for readers without RxDtcsCode.
  if (is_dcs(rx) && !is_dcs(tx)) c.dtcs_code = dcs_text(rx);

  if (is_none(tx) && is_none(rx)) {
    c.tone_mode = "";
  } else if (is_ctcss(tx) && is_none(rx)) {
    c.tone_mode = "Tone";
  } else if (is_ctcss(tx) && is_ctcss(rx) && tx.code == rx.code) {
    c.tone_mode = "TSQL";
  } else if (is_dcs(tx) && is_dcs(rx) && tx.code == rx.code) {
    c.tone_mode = "DTCS";
  } else {
    c.tone_mode = "Cross";
    const auto side = [](ToneSetting s) { return is_ctcss(s) ? "Tone" : is_dcs(s) ? "DTCS" : ""; };
    c.cross_mode = std::string(side(tx)) + "->" + side(rx);
  }
  return c;
}

ToneReading read_tone_columns(const ToneColumns& c, bool receive_only) {
  ToneParser p(c);
  ToneReading& r = p.reading;
  const std::string mode = upper_case(trimmed(c.tone_mode));
  if (mode == "TONE") {
    if (!receive_only) r.tx = p.ctcss(c.r_tone_freq, "rToneFreq");
  } else if (mode == "TSQL") {
    const bool c_given = !trimmed(c.c_tone_freq).empty();
    r.tx = r.rx =
        c_given ? p.ctcss(c.c_tone_freq, "cToneFreq") : p.ctcss(c.r_tone_freq, "rToneFreq");
  } else if (mode == "DTCS") {
    // DTCS is one code both ways, CHIRP's DtcsCode; RxDtcsCode belongs to the cross modes.
    r.tx = p.dcs(c.dtcs_code, "DtcsCode", 0);
    r.rx = p.dcs(c.dtcs_code, "DtcsCode", 1);
  } else if (mode == "TSQL-R" || mode == "DTCS-R") {
    p.fail("Tone", std::string(trimmed(c.tone_mode)) +
                       " (reverse squelch) cannot be held: the radio's squelch opens only on "
                       "its tone or code");
  } else if (mode == "CROSS") {
    const std::string cross = upper_case(trimmed(c.cross_mode));
    const std::size_t arrow = cross.find("->");
    const std::string sent = arrow == std::string::npos ? "?" : cross.substr(0, arrow);
    const std::string received = arrow == std::string::npos ? "?" : cross.substr(arrow + 2);
    const auto known = [](const std::string& s) { return s.empty() || s == "TONE" || s == "DTCS"; };
    if (!known(sent) || !known(received) || (sent.empty() && received.empty())) {
      p.fail("CrossMode", "\"" + std::string(trimmed(c.cross_mode)) +
                              "\" is not a cross mode (such as Tone->Tone, DTCS->DTCS, ->Tone)");
    } else if (!receive_only && !sent.empty() && !received.empty() && sent != received) {
      p.fail("CrossMode", std::string(trimmed(c.cross_mode)) +
                              " cannot be held: the editor never pairs a CTCSS tone with a "
                              "DCS code on one channel");
    } else {
      if (sent == "TONE" && !receive_only) r.tx = p.ctcss(c.r_tone_freq, "rToneFreq");
      if (sent == "DTCS" && !receive_only) r.tx = p.dcs(c.dtcs_code, "DtcsCode", 0);
      if (received == "TONE") r.rx = p.ctcss(c.c_tone_freq, "cToneFreq");
      if (received == "DTCS") r.rx = p.received_dcs();
    }
  } else if (!mode.empty()) {
    p.fail("Tone", "\"" + std::string(trimmed(c.tone_mode)) +
                       "\" is not a tone mode (empty, Tone, TSQL, DTCS or Cross)");
  }
  if (!r.problem.empty() || receive_only) r.tx = ToneSetting{};
  if (!r.problem.empty()) r.rx = ToneSetting{};
  return r;
}

}  // namespace exchange
