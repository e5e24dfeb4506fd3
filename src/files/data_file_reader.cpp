// SPDX-License-Identifier: GPL-3.0-or-later
// The data file reader.
#include "files/data_file_reader.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/data_file_line.h"
#include "files/data_file_writer.h"

namespace files {

namespace {

// Hands out the lines one after the other; a value beyond the end of the file stays as it
// was, like every value the file did not get to.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : lines_(split_lines(bytes)) {}

  void integer(std::int16_t& field) {
    if (const auto line = next())
      if (const auto value = integer_from_line(*line)) field = *value;
  }
  void real(double& field) {
    if (const auto line = next())
      if (const auto value = real_from_line(*line)) field = *value;
  }
  template <typename Text>
  void text(Text& field) {
    if (const auto line = next()) field = text_from_line(*line);
  }
  std::optional<std::string_view> next() {
    if (position_ >= lines_.size()) return std::nullopt;
    return lines_[position_++];
  }
  int count() const { return static_cast<int>(lines_.size()); }

 private:
  std::vector<std::string_view> lines_;
  std::size_t position_ = 0;
};

bool layout_possible(const model::ProgrammingData& data) {
  if (data.group_count < 1 || data.group_count > model::max_groups) return false;
  for (int g = 1; g <= model::max_groups; ++g)
    if (data.channels_per_group[static_cast<std::size_t>(g)] < 0) return false;
  return model::total_channels(data) <= model::max_records;
}

// The band is read the way every integer line is; anything but 1 and 2 (a value that does
// not fit 16 bits too) would be UHF to some parts of the program and VHF to others.
bool read_band(LineCursor& in, std::int16_t& band, std::string& text) {
  const auto line = in.next();
  if (!line) return true;  // the file ends first: the band stays as it was
  const auto value = integer_from_line(*line);
  if (value && (*value == model::band_uhf || *value == model::band_vhf)) {
    band = *value;
    return true;
  }
  text = text_from_line(*line).substr(0, 16);  // enough to recognise it in a message
  return false;
}

void read_channel(LineCursor& in, model::ChannelRecord& ch) {
  in.real(ch.rx_frequency);
  in.real(ch.tx_frequency);
  in.integer(ch.rx_tone_type);
  in.integer(ch.tx_tone_type);
  in.integer(ch.rx_tone_code);
  in.integer(ch.tx_tone_code);
  in.integer(ch.tx_timer);
  in.integer(ch.tx_inhibit_timer);
  in.integer(ch.lockout);
  in.integer(ch.tx_low_power);
  in.integer(ch.ani_emergency);
  in.text(ch.emergency_code);
  in.integer(ch.priority);
  in.text(ch.alphabet);
}

// The radio named on the first line; nothing when the line names neither radio (or the
// file has no line at all).
std::optional<model::RadioModel> read_radio_model(LineCursor& in) {
  const auto header = in.next();
  const std::string word = header ? text_from_line(*header) : "";
  if (word != kv7700_header && word != vr580_header) return std::nullopt;
  return word == vr580_header ? model::model_vr580 : model::model_kv7700;
}

// The emergency channel and how many channels each group has.
void read_group_layout(LineCursor& in, model::ProgrammingData& d) {
  in.integer(d.emergency_group);
  in.integer(d.emergency_record);
  in.integer(d.group_count);
  for (int g = 1; g <= model::max_groups; ++g)
    in.integer(d.channels_per_group[static_cast<std::size_t>(g)]);
}

void read_common_data(LineCursor& in, model::CommonData& c) {
  in.integer(c.battery_save);
  in.integer(c.battery_save_on_time);
  in.integer(c.battery_save_off_time);
  in.integer(c.battery_save_resume_time);
  in.integer(c.time_out_timer);
  in.real(c.tx_time_out_time);
  in.integer(c.tx_inhibit_time);
  in.real(c.scan_resume_time);
  in.integer(c.tx_scan_clear);
  in.integer(c.ctcss_reverse_burst);
  in.integer(c.dtmf);
  in.integer(c.auto_ptt);
  in.integer(c.first_delay);
  in.integer(c.dtmf_tone_on);
  in.integer(c.dtmf_tone_off);
  in.integer(c.ani_transmit_timing);
  in.text(c.ani_code);
  in.integer(c.dual_watch_pause);
  in.real(c.pri_ch_delay_time);
}

// An emergency designation that names no channel of the layout read is dropped, and kept
// in the result for the message that tells of it.
void drop_missing_emergency(DataFileRead& result) {
  model::ProgrammingData& d = result.data;
  if (model::emergency_channel_exists(d)) return;
  result.dropped_emergency = model::EmergencyDesignation{d.emergency_group, d.emergency_record};
  model::drop_emergency_designation(d);
}

// The file read so far cannot be taken: the data stay what they were before.
DataFileRead refused(DataFileRead result, ReadOutcome outcome,
                     const model::ProgrammingData& previous) {
  result.outcome = outcome;
  result.data = previous;
  return result;
}

}  // namespace

DataFileRead read_data_file(std::string_view bytes, const model::ProgrammingData& previous) {
  DataFileRead result;
  result.data = previous;
  LineCursor in(bytes);
  result.lines_present = in.count();
  const auto radio_model = read_radio_model(in);
  if (!radio_model) {
    result.outcome = ReadOutcome::not_data_file;
    return result;
  }
  model::ProgrammingData& d = result.data;
  d.radio_model = *radio_model;
  model::clear_channel_records(d);

  if (!read_band(in, d.band, result.band_text))
    return refused(std::move(result), ReadOutcome::invalid_band, previous);
  read_group_layout(in, d);
  read_common_data(in, d.common);
  if (!layout_possible(d))
    return refused(std::move(result), ReadOutcome::impossible_layout, previous);
  const int total = model::total_channels(d);
  for (int r = 1; r <= total; ++r) read_channel(in, d.record(r));
  drop_missing_emergency(result);
  result.lines_expected = common_lines + block_lines * total;
  result.outcome = result.lines_present < result.lines_expected ? ReadOutcome::incomplete
                                                                : ReadOutcome::complete;
  return result;
}

std::string invalid_band_text(const DataFileRead& read) {
  const std::string line = "line " + std::to_string(band_line);
  return (read.band_text.empty() ? line + " holds no band"
                                 : line + " holds the band " + read.band_text) +
         "; it must be 1 (UHF) or 2 (VHF)";
}

}  // namespace files
