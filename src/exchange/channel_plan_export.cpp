// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a channel plan.
#include "exchange/channel_plan_export.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "exchange/cell_text.h"
#include "exchange/csv_table.h"
#include "exchange/megahertz_text.h"
#include "exchange/plan_columns.h"
#include "exchange/plan_layout.h"
#include "exchange/power_column.h"
#include "exchange/tone_columns.h"
#include "model/value_lists.h"
#include "transfer/data_check.h"

namespace exchange {

namespace {

// The widest of the data check's candidate steps that every programmed frequency fits; 0
// when none does.
double widest_step(const model::ProgrammingData& data) {
  // Candidates are tried from index 5 down to 1, and the first whose reference test passes is
  // returned. Index 0 is never tried.
  for (int candidate = 5; candidate >= 1; --candidate) {
    const double step = transfer::candidate_steps[candidate];
    if (transfer::test_reference(data, step).passed()) return step;
  }
  return 0.0;
}

std::string list_text(int kind, int code) {
  // The choice text is copied into a string after trimming, since the row keeps its own cell
  // texts.
  return std::string(trimmed(model::choice_text(kind, code)));
}

consteval std::size_t at(std::string_view column) {
  // Because this is consteval, every at("...") below is worked out at compile time, so the column
  // positions cost nothing per row.
  return column_position(column);
}

// What the rows of a plan share.
struct PlanWide {
  std::string mode;
  std::string step;
  std::string layout;
};

// The row of a programmed channel, written over `row` (of column_count cells).
void fill_channel_row(std::vector<std::string>& row, const model::ProgrammingData& data, int record,
                      int group, int channel, const PlanWide& plan) {
  row[at("Location")] = std::to_string(record);
  row[at("Group")] = std::to_string(group);
  row[at("Channel")] = std::to_string(channel);
  row[at("Layout")] = plan.layout;
  const model::ChannelRecord& c = data.record(record);
  row[at("Name")] = c.alphabet.trimmed();
  // TX as CHIRP gives it: the same as RX, RX plus or minus an offset, or off.
  const long long rx = whole_hertz(c.rx_frequency);
  const long long tx = c.tx_frequency > 0.0 ? whole_hertz(c.tx_frequency) : 0;
  row[at("Frequency")] = megahertz_text(rx);
  // For example, RX 446.00625 MHz with TX 441.00625 MHz gives Duplex "-" with the 5 MHz difference
  // as Offset. Equal frequencies give "" and an Offset of 0, and TX off gives "off" and 0.
  row[at("Duplex")] = tx == 0 ? "off" : tx > rx ? "+" : tx < rx ? "-" : "";
  row[at("Offset")] = megahertz_text(tx == 0 ? 0 : std::llabs(tx - rx));
  const ToneColumns tones =
      tone_columns({c.rx_tone_type, c.rx_tone_code}, {c.tx_tone_type, c.tx_tone_code});
  row[at("Tone")] = tones.tone_mode;
  row[at("rToneFreq")] = tones.r_tone_freq;
  row[at("cToneFreq")] = tones.c_tone_freq;
  row[at("DtcsCode")] = tones.dtcs_code;
  row[at("DtcsPolarity")] = tones.dtcs_polarity;
  row[at("RxDtcsCode")] = tones.rx_dtcs_code;
  row[at("CrossMode")] = tones.cross_mode;
  row[at("Mode")] = plan.mode;
  row[at("TStep")] = plan.step;
  // Only tx_low_power code 2 is passed as true; every other code is passed as false.
  row[at("Power")] = power_column_text(c.tx_low_power == 2);
  row[at("TxTimer")] = list_text(model::kind_off_on, c.tx_timer);
  row[at("TxInhibitTimer")] = list_text(model::kind_off_on, c.tx_inhibit_timer);
  row[at("LockOut")] = list_text(model::kind_lockout, c.lockout);
  row[at("Priority")] = list_text(model::kind_priority, c.priority);
  row[at("AniEmergency")] = list_text(model::kind_ani_emergency, c.ani_emergency);
  row[at("EmergencyCode")] = c.emergency_code.trimmed();
  // Code 2 of the no/yes list marks the one record the data names as emergency record, and code 1
  // marks every other record.
  row[at("Emergency")] = list_text(model::kind_no_yes, record == data.emergency_record ? 2 : 1);
}

std::string mode_text(double widest) {
  // The comparison is exact, so only a widest step of exactly 25.0 gives "FM". The value 0 that
  // means no step fits gives "NFM".
  return widest == 25.0 ? "FM" : "NFM";
}

std::string step_text(double widest) {
  char text[16];
  // For example, 12.5 prints as "12.50". When no step fits, 0 falls back to 5.0 and prints as
  // "5.00".
  std::snprintf(text, sizeof text, "%.2f", widest > 0.0 ? widest : 5.0);
  return text;
}

}  // namespace

std::string plan_mode(const model::ProgrammingData& data) {
  return mode_text(widest_step(data));
}

std::string plan_step(const model::ProgrammingData& data) {
  return step_text(widest_step(data));
}

std::string channel_plan_csv(const model::ProgrammingData& data) {
  // The header is the CHIRP columns followed by the program's own columns, the same order
  // column_position resolves names against.
  std::vector<std::string> header(chirp_columns.begin(), chirp_columns.end());
  header.insert(header.end(), own_columns.begin(), own_columns.end());
  std::string csv = csv_record(header);
  // The reference tests run once here for the whole plan, not once per row.
  const double widest = widest_step(data);
  const PlanWide plan{mode_text(widest), step_text(widest), layout_text(data)};
  // One row's cells, written over for every channel; the columns it leaves stay empty.
  std::vector<std::string> row(column_count);
  // Records are numbered across all groups and advanced for every place, empty or not, so a record
  // stays matched to its group and channel. For example, with groups of 3 and 2 channels, group 2
  // channel 1 is record 4.
  int record = 0;
  for (int group = 1; group <= data.group_count; ++group)
    for (int channel = 1; channel <= data.channels_per_group[static_cast<std::size_t>(group)];
         ++channel)
      if (!data.record(++record).empty()) {
        fill_channel_row(row, data, record, group, channel, plan);
        append_csv_record(csv, row);
      }
  return csv;
}

}  // namespace exchange
