// SPDX-License-Identifier: GPL-3.0-or-later
// Data file bytes from the data set.
#include "files/data_file_writer.h"

#include "model/number_text.h"

namespace files {

// Every integer line is the number's text from number_text followed by one blank; real_line below
// does the same for doubles.
std::string integer_line(int value) {
  return model::number_text(value) + " ";
}

std::string real_line(double value) {
  return model::number_text(value) + " ";
}

// The push order below is the file layout. common_lines counts the header through
// pri_ch_delay_time, so adding, dropping or moving one of these lines shifts every channel block
// and every save_check_point line after it.
std::vector<std::string> data_file_lines(const model::ProgrammingData& data) {
  const model::CommonData& c = data.common;
  const int total = model::total_channels(data);
  std::vector<std::string> lines;
  // The reservation is exactly the number of lines pushed below, so the vector does not grow while
  // it is filled.
  lines.reserve(static_cast<std::size_t>(common_lines + block_lines * total));
  // Any radio_model other than model_vr580 is written with the MDX4710 header word.
  lines.emplace_back(data.radio_model == model::model_vr580 ? vr580_header : kv7700_header);
  lines.push_back(integer_line(data.band));
  lines.push_back(integer_line(data.emergency_group));
  lines.push_back(integer_line(data.emergency_record));
  lines.push_back(integer_line(data.group_count));
  // Every group slot from 1 to max_groups is written, even those past group_count, so the count of
  // common lines does not depend on the layout; slot 0 is never written.
  for (int g = 1; g <= model::max_groups; ++g)
    lines.push_back(integer_line(data.channels_per_group[static_cast<std::size_t>(g)]));
  lines.push_back(integer_line(c.battery_save));
  lines.push_back(integer_line(c.battery_save_on_time));
  lines.push_back(integer_line(c.battery_save_off_time));
  lines.push_back(integer_line(c.battery_save_resume_time));
  lines.push_back(integer_line(c.time_out_timer));
  lines.push_back(real_line(c.tx_time_out_time));
  lines.push_back(integer_line(c.tx_inhibit_time));
  lines.push_back(real_line(c.scan_resume_time));
  lines.push_back(integer_line(c.tx_scan_clear));
  lines.push_back(integer_line(c.ctcss_reverse_burst));
  lines.push_back(integer_line(c.dtmf));
  lines.push_back(integer_line(c.auto_ptt));
  lines.push_back(integer_line(c.first_delay));
  lines.push_back(integer_line(c.dtmf_tone_on));
  lines.push_back(integer_line(c.dtmf_tone_off));
  lines.push_back(integer_line(c.ani_transmit_timing));
  // An empty line would read back as nothing at all on the old system, so an empty code
  // is kept as two blanks.
  lines.push_back(c.ani_code.empty() ? std::string("  ") : c.ani_code);
  lines.push_back(integer_line(c.dual_watch_pause));
  lines.push_back(real_line(c.pri_ch_delay_time));
  // Records are written in order from 1 to total, each as one block of 14 lines in the order of
  // block_lines; record(r) is asked for every record the group counts add up to.
  for (int r = 1; r <= total; ++r) {
    const model::ChannelRecord& ch = data.record(r);
    lines.push_back(real_line(ch.rx_frequency));
    lines.push_back(real_line(ch.tx_frequency));
    lines.push_back(integer_line(ch.rx_tone_type));
    lines.push_back(integer_line(ch.tx_tone_type));
    lines.push_back(integer_line(ch.rx_tone_code));
    lines.push_back(integer_line(ch.tx_tone_code));
    lines.push_back(integer_line(ch.tx_timer));
    lines.push_back(integer_line(ch.tx_inhibit_timer));
    lines.push_back(integer_line(ch.lockout));
    lines.push_back(integer_line(ch.tx_low_power));
    lines.push_back(integer_line(ch.ani_emergency));
    // The emergency code and the alphabet are written as their text, with no trailing blank added.
    lines.push_back(ch.emergency_code.str());
    lines.push_back(integer_line(ch.priority));
    lines.push_back(ch.alphabet.str());
  }
  return lines;
}

// The first pass adds 2 bytes per line for CR LF so that the text is allocated once. For example,
// the lines "MDX4710" and " 1 " give 7 + 2 + 3 + 2 = 14 bytes.
std::string data_file_bytes(const model::ProgrammingData& data) {
  const std::vector<std::string> lines = data_file_lines(data);
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

bool save_check_point(int line_number) {
  switch (line_number) {
    case 1:
    case 6:
    case 15:
    case 19:
    case 22:
    case 26:
    case 32:
      return true;
    default:
      return line_number > common_lines && (line_number - common_lines - 1) % block_lines == 0;
  }
}

}  // namespace files
