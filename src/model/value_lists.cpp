// SPDX-License-Identifier: GPL-3.0-or-later
// The list tables and their lookups. The DCS codes are kept as their octal digit strings, the
// way they are printed on the radio's code card; their values are computed from the digits.
#include "model/value_lists.h"

#include <array>
#include <cstdint>

#include "model/number_text.h"

namespace model {

namespace {

constexpr std::array<std::string_view, ctcss_tone_count> ctcss_texts = {
    " 67.0 ",  " 69.4 ",  " 71.9 ",  " 74.4 ",  " 77.0 ",  " 79.7 ",  " 82.5 ",  " 85.4 ",
    " 88.5 ",  " 91.5 ",  " 94.8 ",  " 97.4 ",  " 100.0 ", " 103.5 ", " 107.2 ", " 110.9 ",
    " 114.8 ", " 118.8 ", " 123.0 ", " 127.3 ", " 131.8 ", " 136.5 ", " 141.3 ", " 146.2 ",
    " 151.4 ", " 156.7 ", " 159.8 ", " 162.2 ", " 165.5 ", " 167.9 ", " 171.3 ", " 173.8 ",
    " 177.3 ", " 179.9 ", " 183.5 ", " 186.2 ", " 189.9 ", " 192.8 ", " 196.6 ", " 199.5 ",
    " 203.5 ", " 206.5 ", " 210.7 ", " 218.1 ", " 225.7 ", " 229.1 ", " 233.6 ", " 241.8 ",
    " 250.3 ", " 254.1 ",
};

constexpr std::array<std::string_view, dcs_code_count> dcs_digits = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

// " 23 " ... " 754 ", built once from the digit strings.
const std::array<std::string, dcs_code_count>& dcs_texts() {
  static const std::array<std::string, dcs_code_count> texts = [] {
    std::array<std::string, dcs_code_count> t;
    for (std::size_t i = 0; i < t.size(); ++i) {
      std::string_view d = dcs_digits[i];
      if (d.front() == '0') d.remove_prefix(1);
      t[i] = " " + std::string(d) + " ";
    }
    return t;
  }();
  return texts;
}

// Picks the n-th text (1-based); codes past the end, and 0 or below, take the last one.
template <std::size_t N>
std::string_view entry_or_last(const std::array<std::string_view, N>& texts, int code) {
  if (code >= 1 && code <= static_cast<int>(N)) return texts[static_cast<std::size_t>(code - 1)];
  return texts[N - 1];
}

}  // namespace

std::string_view ctcss_tone_text(int code) {
  if (code < 1 || code > ctcss_tone_count) return {};
  return ctcss_texts[static_cast<std::size_t>(code - 1)];
}

std::string_view dcs_code_digits(int code) {
  if (code < 1 || code > dcs_code_count) return {};
  return dcs_digits[static_cast<std::size_t>(code - 1)];
}

std::string_view dcs_code_text(int code) {
  if (code < 1 || code > dcs_code_count) return {};
  return dcs_texts()[static_cast<std::size_t>(code - 1)];
}

int dcs_octal_value(int code) {
  int value = 0;
  for (char digit : dcs_code_digits(code)) value = value * 8 + (digit - '0');
  return value;
}

int dcs_code_of_octal_value(int octal_value) {
  // Every three-digit octal value (0 to 0777) to its code, 0 for a value off the list;
  // built once from the digit strings.
  static const std::array<std::int16_t, 01000> codes = [] {
    std::array<std::int16_t, 01000> c{};
    for (int code = dcs_code_count; code >= 1; --code)
      c[static_cast<std::size_t>(dcs_octal_value(code))] = static_cast<std::int16_t>(code);
    return c;
  }();
  if (octal_value < 0 || octal_value >= static_cast<int>(codes.size())) return 0;
  return codes[static_cast<std::size_t>(octal_value)];
}

std::string_view choice_text(int kind, int code) {
  using Texts3 = std::array<std::string_view, 3>;
  using Texts4 = std::array<std::string_view, 4>;
  // The lists name code 1 (and 2, 3) explicitly; any other code shows the last text.
  switch (kind) {
    case kind_off_on:
      return code == 1 ? " OFF " : " ON ";
    case kind_dual_watch_pause:
      return code == 1 ? " PRI. CH. " : " Busy CH. ";
    case kind_disable_enable:
      return code == 1 ? " DISABLE " : " ENABLE ";
    case kind_ani_transmit_timing:
      return entry_or_last(Texts4{" ANI OFF ", " PTT ON ", " PTT OFF ", " PTT ON/OFF "}, code);
    case kind_tone_type:
      return entry_or_last(Texts4{" NO TONE ", " CTCSS ", " DCS INVERT ", " DCS NONINVERT "}, code);
    case kind_no_yes:
      return code == 1 ? " NO " : " YES ";
    case kind_ani_emergency:
      return entry_or_last(Texts3{" OFF ", " ANI ", " EMERGENCY "}, code);
    case kind_lockout:
      return entry_or_last(Texts3{" OFF ", " BUSY LOCK OUT ", " TONE BUSY LOCK OUT "}, code);
    case kind_priority:
      return entry_or_last(Texts3{" OFF ", " PRIORITY 1 ", " PRIORITY 2 "}, code);
    case kind_ctcss_tone:
      return ctcss_tone_text(code);
    case kind_dcs_code:
      return dcs_code_text(code);
    case kind_arrow:
      return " -> ";
    default:
      return {};
  }
}

std::string field_value_text(int kind, int width, int code, double real_value) {
  if (kind == kind_whole_number) return model::number_text(code) + " ";
  if (kind == kind_real_number) {
    // A value below one is cut one place shorter: in a width of 4, 0.6 keeps " .6".
    std::string text = model::number_text(real_value);
    const int keep = real_value >= 0.999 ? width : width - 1;
    if (keep >= 0 && static_cast<int>(text.size()) > keep)
      text.resize(static_cast<std::size_t>(keep));
    return text + " ";
  }
  return std::string(choice_text(kind, code));
}

void step_choice(StepDirection direction, std::int16_t& code, int count) {
  if (direction == StepDirection::up)
    code = code < count ? static_cast<std::int16_t>(code + 1) : std::int16_t{1};
  else
    code = code > 1 ? static_cast<std::int16_t>(code - 1) : static_cast<std::int16_t>(count);
}

}  // namespace model
