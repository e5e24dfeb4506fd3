// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the printed report.
#include "files/report_listing.h"

#include <initializer_list>
#include <string_view>

#include "model/number_text.h"
#include "model/value_lists.h"

namespace files {

namespace {

constexpr int page_lines = 61;        // counted lines of the first page
constexpr int block_page_lines = 50;  // channel block lines between two page gaps
constexpr int page_gap_lines = 14;

std::string integer_text(int value) {
  return model::number_text(value);
}
std::string real_text(double value) {
  return model::number_text(value);
}
const char* on_off(int value) {
  return value == 1 ? " OFF" : " ON ";
}

// The parts of a line in one string of its own size.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts) text.append(part);
  return text;
}

// The tone type and its tone or code; a type below 1 or a number outside its list prints
// nothing, and the line ends after what was printed.
std::string tone_part(int type, int code, std::string_view tone_label) {
  if (type < 1) return "";
  if (type == model::tone_type_none) return " NO TONE";
  if (type == model::tone_type_ctcss)
    return std::string(" CTCSS            ")
        .append(tone_label)
        .append(model::ctcss_tone_text(code));
  return std::string(type == model::tone_type_dcs_invert ? " DCS INVERT       "
                                                         : " DCS NONINVERT    ")
      .append("DCS Code      :")
      .append(model::dcs_code_text(code));
}

class Listing {
 public:
  // Room for the first page and `blocks` channel blocks of at most 15 lines with their page
  // gaps, so that the lines are not moved while the listing grows.
  explicit Listing(int blocks) {
    const int block_lines = 15 * blocks;
    lines_.reserve(static_cast<std::size_t>(page_lines + block_lines +
                                            (block_lines / block_page_lines + 1) * page_gap_lines));
  }
  void line(std::string text, bool esc_check = false) {
    lines_.push_back({std::move(text), esc_check});
  }
  void empty_lines(int count) {
    for (int i = 0; i < count; ++i) line("");
  }
  // A line of a channel block: after every 50 of them the page ends with 14 empty lines.
  void block_line(std::string text, bool esc_check = false) {
    line(std::move(text), esc_check);
    if (++block_lines_ == block_page_lines) {
      block_lines_ = 0;
      empty_lines(page_gap_lines);
    }
  }
  std::vector<ReportLine> take() { return std::move(lines_); }

 private:
  std::vector<ReportLine> lines_;
  int block_lines_ = 0;
};

void first_page(Listing& out, const model::ProgrammingData& data) {
  const model::CommonData& c = data.common;
  out.line(std::string("                  ************ ") +
           (data.radio_model == model::model_vr580 ? "VR580 " : "MDX4710") +
           (data.band == model::band_uhf ? "U " : "V ") + "************");
  out.line("");
  out.line("     Number of channels : ");
  for (int g = 1; g <= data.group_count && g <= model::max_groups; ++g) {
    const int count = data.channels_per_group[static_cast<std::size_t>(g)];
    out.line("            Group " + integer_text(g) + " : " + integer_text(count) +
             (count < 100 ? "  channels" : " channels"));
  }
  if (c.time_out_timer == 1) {
    out.line("     Time Out Timer      : OFF", true);
  } else {
    out.line("     Time Out Timer      : ON", true);
    out.line("             TX TOT time :" + real_text(c.tx_time_out_time) + " min.");
    out.line("             TX INH time :" + integer_text(c.tx_inhibit_time) + " sec.");
    out.line("");
  }
  out.line("     Scan Resume Time    :" + real_text(c.scan_resume_time) + " sec.", true);
  out.line(joined({"     TX Scan Clear       :", on_off(c.tx_scan_clear), " "}));
  out.line(joined({"     CTCSS Reverse Burst :", on_off(c.ctcss_reverse_burst), " "}));
  if (c.dtmf == 1) {
    out.line("     DTMF                : OFF", true);
  } else {
    out.line("     DTMF                : ON", true);
    out.line(std::string("             Auto Ptt            : ") +
             (c.auto_ptt == 1 ? "DISABLE" : "ENABLE"));
    out.line("             First Delay         :" + integer_text(c.first_delay) + " msec.");
    out.line("             Dialing DTMF Timing");
    out.line("                 Tone On         :" + integer_text(c.dtmf_tone_on) + " msec.");
    out.line("                 Tone Off        :" + integer_text(c.dtmf_tone_off) + " msec.");
    const int timing = c.ani_transmit_timing;
    out.line(std::string("             ANI Transmit Timing : ") + (timing == 1   ? "ANI OFF"
                                                                   : timing == 2 ? "PTT ON"
                                                                   : timing == 3 ? "PTT OFF"
                                                                                 : "PTT ON/OFF"));
    if (timing > 1) out.line("             ANI code            : " + c.ani_code);
    out.line("");
  }
  if (c.dual_watch_pause == 1) {
    out.line("     Dual Watch Pause    : Priority Channel", true);
  } else {
    out.line("     Dual Watch Pause    : Busy Channel", true);
    out.line("     PRI.CH.Delay Time   :" + real_text(c.pri_ch_delay_time) + " sec.");
  }
  // The page is filled up by this count, which the old listing has always used.
  const int t = c.time_out_timer == 1 ? 1 : 4;
  const int d = c.dtmf == 1 ? 0 : 6 + (c.ani_transmit_timing > 1 ? 1 : 0);
  const int p = c.dual_watch_pause == 2 ? 1 : 0;
  out.empty_lines(page_lines - (4 + data.group_count + t + 3 + d + p));
}

void channel_block(Listing& out, const model::ProgrammingData& data, int g, int c, int r) {
  const model::ChannelRecord& ch = data.record(r);
  out.block_line(joined({"     Group", integer_text(g), ", Channel", integer_text(c), " :"}), true);
  out.block_line("");
  out.block_line(joined({"         RX Frequency       :", real_text(ch.rx_frequency)}));
  out.block_line(joined({"         RX Tone Type       :",
                         tone_part(ch.rx_tone_type, ch.rx_tone_code, "RX Tone       :")}));
  out.block_line(joined({"         TX Frequency       :", real_text(ch.tx_frequency)}));
  out.block_line(joined({"         TX Tone Type       :",
                         tone_part(ch.tx_tone_type, ch.tx_tone_code, "TX Tone       :")}));
  out.block_line(joined({"         TX Timer           :", on_off(ch.tx_timer),
                         "              TX INH Timer  :", on_off(ch.tx_inhibit_timer), " "}),
                 true);
  out.block_line(
      joined({"         Lock Out           :", ch.lockout == 1   ? " OFF"
                                               : ch.lockout == 2 ? " BUSY LOCK OUT"
                                                                 : " TONE BUSY LOCK OUT"}));
  out.block_line(joined({"         Priority           :",
                         ch.priority == 1   ? " OFF        "
                         : ch.priority == 2 ? " Priority 1 "
                                            : " Priority 2 ",
                         "      Alphabet      : ", ch.alphabet.view()}));
  const bool vr580 = data.radio_model == model::model_vr580;
  out.block_line(joined(
      {"         Emergency Channel  :", r == data.emergency_record ? " YES" : " NO ",
       vr580 ? "              TX Low Power  :" : "", vr580 ? on_off(ch.tx_low_power) : "", " "}));
  out.block_line(joined({"         ANI/Emergency      :", ch.ani_emergency == 1   ? " OFF"
                                                          : ch.ani_emergency == 2 ? " ANI"
                                                                                  : " EMERGENCY "}),
                 true);
  if (ch.ani_emergency != 1 && ch.ani_emergency != 2)
    out.block_line(joined({"         Emergency Code     :", ch.emergency_code.view()}));
  out.block_line("", true);
}

}  // namespace

std::vector<ReportLine> report_listing(const model::ProgrammingData& data) {
  Listing out(model::total_channels(data));
  first_page(out, data);
  int r = 0;
  for (int g = 1; g <= data.group_count && g <= model::max_groups; ++g) {
    for (int c = 1; c <= data.channels_per_group[static_cast<std::size_t>(g)]; ++c) {
      if (++r > model::max_records) return out.take();
      if (data.record(r).rx_frequency > 0) channel_block(out, data, g, c, r);
    }
  }
  return out.take();
}

}  // namespace files
