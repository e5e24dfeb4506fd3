// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a channel from a row of a channel plan.
#include "exchange/plan_channel.h"

#include <string>

#include "channel/channel_checks.h"
#include "channel/channel_problem_messages.h"
#include "channel/working_copy_record.h"
#include "exchange/cell_text.h"
#include "exchange/channel_tag.h"
#include "exchange/megahertz_text.h"
#include "exchange/power_column.h"
#include "exchange/tone_columns.h"
#include "model/frequency_text.h"
#include "model/value_lists.h"

namespace exchange {

namespace {

constexpr std::size_t emergency_code_length = 32;  // the Emergency Code field

// The characters of a code dialled on a DTMF pad (0-9, A-D, "*" and "#") and the blanks that
// fill its field.
bool only_code_characters(std::string_view text) {
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#' || c == ' '))
      return false;
  return true;
}

std::string without_trailing_blanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

class RowReader {
 public:
  RowReader(const PlanRows& rows, int row, std::vector<PlanProblem>& problems)
      : rows_(rows), row_(row), problems_(problems) {}

  int line() const { return rows_.line(row_); }
  std::string_view raw(PlanColumn column) const { return rows_.cell(row_, column); }
  std::string_view cell(PlanColumn column) const { return trimmed(raw(column)); }

  void problem(std::string_view column, std::string message, std::string kind = "",
               bool whole_row = false) {
    problems_.push_back(
        PlanProblem{line(), std::string(column), std::move(message), std::move(kind), whole_row});
  }

  // The code of a list entry named by its screen text ("TONE BUSY LOCK OUT"); an empty cell
  // is the first entry.
  std::int16_t choice(PlanColumn column, int kind, int count) {
    const std::string_view text = cell(column);
    if (text.empty()) return 1;
    for (int code = 1; code <= count; ++code)
      if (same_ignoring_case(text, trimmed(model::choice_text(kind, code))))
        return static_cast<std::int16_t>(code);
    std::string names;
    for (int code = 1; code <= count; ++code)
      names += std::string(code == 1       ? ""
                           : code == count ? " or "
                                           : ", ") +
               std::string(trimmed(model::choice_text(kind, code)));
    problem(column.name(), quoted(text) + " is not " + names);
    return 1;
  }

 private:
  const PlanRows& rows_;
  int row_;
  std::vector<PlanProblem>& problems_;
};

std::string not_a_frequency(std::string_view text) {
  return quoted(text) + " is not a frequency in MHz";
}

// 446.00625 MHz and the other channels of a 6.25 kHz raster.
constexpr std::string_view finer_kind =
    "needs a fifth decimal; this radio sets channels in 100 Hz steps";

std::string finer_than_the_field(std::string_view text) {
  return std::string(text) + " MHz " + std::string(finer_kind);
}

std::string outside_the_band(std::string_view text, int band) {
  return std::string(text) + " MHz is outside the " + band_text(band);
}

// The TX frequency in 100 Hz steps (0 for none) from Duplex and Offset; `column` becomes the
// column a problem with it is told in.
long long read_tx_steps(RowReader& r, long long rx, std::string& column) {
  const std::string duplex = upper_case(r.cell("Duplex"));
  column = "Duplex";
  if (duplex.empty()) return rx;
  if (duplex == "OFF") return 0;
  if (duplex != "+" && duplex != "-" && duplex != "SPLIT") {
    r.problem("Duplex", quoted(r.cell("Duplex")) + " is not a duplex (empty, +, -, split or off)");
    return 0;
  }
  column = "Offset";
  const std::string_view text = r.cell("Offset");
  const MegahertzReading offset = read_megahertz(text);
  if (!offset.number) {
    r.problem(column, not_a_frequency(text));
    return 0;
  }
  if (offset.finer) {
    r.problem(column, finer_than_the_field(text), std::string(finer_kind));
    return 0;
  }
  const long long tx = duplex == "SPLIT" ? offset.steps
                       : duplex == "+"   ? rx + offset.steps
                                         : rx - offset.steps;
  if (tx <= 0) {
    r.problem(column, "an offset of " + std::string(text) + " MHz leaves no TX frequency");
    return 0;
  }
  return tx;
}

// The emergency code upper-cased as the editor's field takes typed letters, trailing blanks
// dropped, then checked for length and characters; "" when left out.
std::string read_emergency_code(RowReader& r) {
  const std::string_view written = r.cell("EmergencyCode");
  const std::string text = without_trailing_blanks(upper_case(r.raw("EmergencyCode")));
  if (text.size() > emergency_code_length) {
    r.problem("EmergencyCode", quoted(written) + " is longer than the " +
                                   std::to_string(emergency_code_length) +
                                   " characters the field holds");
    return "";
  }
  if (!only_code_characters(text)) {
    r.problem("EmergencyCode", quoted(written) + " holds characters other than 0-9, A-D, * and #");
    return "";
  }
  return text;
}

// The TX Low Power switch (2 ON) of the Power column; a text that is no power is named and
// leaves the high level.
std::int16_t read_low_power(RowReader& r, std::optional<double>& watts) {
  const std::optional<PowerReading> power = read_power(r.cell("Power"));
  if (!power) {
    r.problem("Power",
              quoted(r.cell("Power")) + " is not a power (such as 5.0W, 0.5W, High or Low)",
              "not a power");
    return 1;
  }
  watts = power->watts;
  return power->low ? 2 : 1;
}

std::string column_of(channel::ChannelField field, const std::string& tx_column) {
  using F = channel::ChannelField;
  switch (field) {
    case F::tx_frequency:
      return tx_column;
    case F::tx_tone_type:
      return "Tone";
    case F::tx_timer:
      return "TxTimer";
    case F::tx_inhibit_timer:
      return "TxInhibitTimer";
    case F::lockout:
      return "LockOut";
    case F::ani_emergency:
      return "AniEmergency";
    case F::emergency_code:
      return "EmergencyCode";
    default:
      return "";
  }
}

// A row whose RX frequency or mode the radio cannot hold is no channel; its other values are
// not read.
bool radio_can_hold(RowReader& r, long long rx, int band) {
  if (model::megahertz_out_of_range(steps_megahertz(rx), band)) {
    r.problem("Frequency", outside_the_band(r.cell("Frequency"), band),
              "outside the " + band_text(band), true);
    return false;
  }
  // FM in CHIRP's words; Auto is the radio's own mode, which is FM here.
  const std::string_view mode = r.cell("Mode");
  if (!mode.empty() && !same_ignoring_case(mode, "FM") && !same_ignoring_case(mode, "NFM") &&
      !same_ignoring_case(mode, "AUTO")) {
    r.problem("Mode", quoted(r.cell("Mode")) + ": the radio works in FM only (FM, NFM or Auto)",
              "a mode other than FM", true);
    return false;
  }
  return true;
}

// A row on its way to a channel: the editor's working copy and the TX frequency beside it.
struct RowChannel {
  channel::ChannelWorkingCopy w;
  long long rx = 0;
  long long tx = 0;       // in 100 Hz steps; 0 for none
  std::string tx_column;  // where a problem with the TX frequency is told
  bool receive_only = false;
};

// The tones, the tag, the power and the switches as the row writes them.
void read_values(RowReader& r, RowChannel& c, PlanChannel& result) {
  const ToneColumns tone_cells{
      std::string(r.cell("Tone")),         std::string(r.cell("rToneFreq")),
      std::string(r.cell("cToneFreq")),    std::string(r.cell("DtcsCode")),
      std::string(r.cell("DtcsPolarity")), std::string(r.cell("RxDtcsCode")),
      std::string(r.cell("CrossMode"))};
  const ToneReading tones = read_tone_columns(tone_cells, c.receive_only);
  if (!tones.problem.empty()) r.problem(tones.column, tones.problem);
  channel::ChannelWorkingCopy& w = c.w;
  w.rx_tone_type = tones.rx.type;
  w.rx_tone_code = tones.rx.code;
  w.tx_tone_type = tones.tx.type;
  w.tx_tone_code = tones.tx.code;
  w.alphabet_text = tag_of_name(result.name);
  w.tx_low_power = read_low_power(r, result.watts);
  w.tx_timer = r.choice("TxTimer", model::kind_off_on, 2);
  w.tx_inhibit_timer = r.choice("TxInhibitTimer", model::kind_off_on, 2);
  w.lockout = r.choice("LockOut", model::kind_lockout, model::lockout_count);
  w.priority = r.choice("Priority", model::kind_priority, model::priority_count);
  w.ani_emergency = r.choice("AniEmergency", model::kind_ani_emergency, model::ani_emergency_count);
  w.emergency_code_text = read_emergency_code(r);
}

// One emergency channel in the plan; EMERGENCY and a code only on it.
void keep_one_emergency(RowReader& r, channel::ChannelWorkingCopy& w, PlanChannel& result,
                        int emergency_taken) {
  result.emergency = r.choice("Emergency", model::kind_no_yes, 2) == 2;
  if (result.emergency && emergency_taken != 0) {
    r.problem("Emergency", "line " + std::to_string(emergency_taken) +
                               " is the emergency channel: there is only one");
    result.emergency = false;
  }
  if (!result.emergency && w.ani_emergency == 3) {
    r.problem("AniEmergency", "EMERGENCY is for the emergency channel (Emergency YES) only");
    w.ani_emergency = 1;
  }
  if (!result.emergency && !w.emergency_code_text.empty()) {
    r.problem("EmergencyCode", "only the emergency channel (Emergency YES) sends a code");
    w.emergency_code_text.clear();
  }
}

// Clears the value of `field` as if the row never gave it; false for a field the editor's
// checks of a channel with RX never name.
bool leave_out(channel::ChannelField field, RowChannel& c) {
  using F = channel::ChannelField;
  switch (field) {
    case F::tx_frequency:
      c.tx = 0;
      return true;
    case F::tx_tone_type:
      c.w.tx_tone_type = c.w.tx_tone_code = 1;
      return true;
    case F::tx_timer:
      c.w.tx_timer = 1;
      return true;
    case F::tx_inhibit_timer:
      c.w.tx_inhibit_timer = 1;
      return true;
    case F::lockout:
      c.w.lockout = 1;
      return true;
    case F::ani_emergency:
      c.w.ani_emergency = 1;
      return true;
    case F::emergency_code:
      c.w.emergency_code_text = " ";
      return true;
    default:
      return false;
  }
}

// The editor's checks, each failing value told and left out in turn until the channel
// passes; false when the channel cannot pass.
bool keep_the_editors_rules(RowReader& r, RowChannel& c, const ChannelRules& rules) {
  using F = channel::ChannelField;
  // Without a TX frequency by now, the row asked for one that could not be read.
  bool tx_left_out = c.tx == 0 && !c.receive_only;
  for (;;) {
    channel::ChannelWorkingCopy& w = c.w;
    w.rx_text = steps_text(c.rx);
    w.tx_text = c.tx > 0 ? steps_text(c.tx) : "000.0000";
    if (w.alphabet_text.empty()) w.alphabet_text = " ";
    if (w.emergency_code_text.empty()) w.emergency_code_text = " ";
    const auto p = channel::check_channel(w, rules.common, rules.band);
    if (!p) return true;
    const bool needs_tx =
        p->field == F::tx_tone_type || p->field == F::tx_timer || p->field == F::tx_inhibit_timer;
    if (p->field == F::tx_frequency && model::frequency_out_of_range(w.tx_text, rules.band)) {
      r.problem(c.tx_column,
                "the TX frequency " + w.tx_text + " MHz is outside the " + band_text(rules.band),
                "TX outside the " + band_text(rules.band));
      tx_left_out = true;
    } else if (needs_tx && tx_left_out) {
      // What only a transmitting channel has goes with its TX frequency.
      r.problem(column_of(p->field, c.tx_column), "left out with the TX frequency");
    } else {
      r.problem(column_of(p->field, c.tx_column), one_sentence(channel::channel_problem_text(*p)));
    }
    if (!leave_out(p->field, c)) return false;
  }
}

}  // namespace

RowFrequency row_frequency(const PlanRows& rows, int row) {
  const std::string_view text = trimmed(rows.cell(row, "Frequency"));
  if (text.empty()) return std::optional<long long>{};
  const MegahertzReading rx = read_megahertz(text);
  if (!rx.number) return PlanProblem{rows.line(row), "Frequency", not_a_frequency(text), "", true};
  if (rx.finer)
    return PlanProblem{rows.line(row), "Frequency", finer_than_the_field(text),
                       std::string(finer_kind), true};
  return rx.steps > 0 ? std::optional<long long>{rx.steps} : std::nullopt;
}

std::string band_text(int band) {
  std::string_view range = model::band_range_text(band);  // "[402-512]"
  range = range.substr(1, range.size() - 2);
  return std::string(band == model::band_vhf ? "VHF" : "UHF") + " band (" + std::string(range) +
         " MHz)";
}

std::optional<PlanChannel> read_plan_channel(const PlanRows& rows, int row, long long rx,
                                             const ChannelRules& rules, int emergency_taken,
                                             std::vector<PlanProblem>& problems) {
  RowReader r(rows, row, problems);
  if (!radio_can_hold(r, rx, rules.band)) return std::nullopt;
  RowChannel c;
  c.rx = rx;
  c.tx = read_tx_steps(r, rx, c.tx_column);
  c.receive_only = same_ignoring_case(r.cell("Duplex"), "OFF");
  PlanChannel result{
      r.line(), {}, false, std::string(r.cell("Name")), std::string(r.cell("Power")), std::nullopt};
  read_values(r, c, result);
  keep_one_emergency(r, c.w, result, emergency_taken);
  if (!keep_the_editors_rules(r, c, rules)) return std::nullopt;
  result.record = channel::working_copy_record(c.w);
  return result;
}

}  // namespace exchange
