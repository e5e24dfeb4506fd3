// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the printed report.
#include "files/report_listing.h"

#include <string>
#include <string_view>

#include "model/number_text.h"
#include "model/value_lists.h"

namespace files {

namespace {

// The count of 61 includes both the printed lines of the first page and the empty lines that fill
// it.
constexpr int page_lines = 61;        // counted lines of the first page
// Only lines added through block_line and esc_block_line count toward the 50; the gap lines do
// not.
constexpr int block_page_lines = 50;  // channel block lines between two page gaps
constexpr int page_gap_lines = 14;

// A value of 1 prints OFF and any other value prints ON. Both texts are four characters wide, so
// the columns after them line up.
const char* on_off(int value) {
  return value == 1 ? " OFF" : " ON ";
}

// A channel's tone type and its tone or code. A type below 1 or a number outside its list
// prints nothing, and the line ends after what was printed.
struct Tone {
  int type = 0;
  int code = 0;
  std::string_view label;
};

// What the lines are made of: text as it stands, numbers as the program writes them.
void append(std::string& text, std::string_view part) {
  text.append(part);
}
void append(std::string& text, int value) {
  model::append_number_text(text, value);
}
void append(std::string& text, double value) {
  model::append_number_text(text, value);
}
// A type of 1 or more that is neither none nor CTCSS is printed as DCS, as inverted when it equals
// tone_type_dcs_invert and as non-inverted otherwise.
void append(std::string& text, const Tone& tone) {
  if (tone.type < 1) return;
  if (tone.type == model::tone_type_none) {
    text.append(" NO TONE");
  } else if (tone.type == model::tone_type_ctcss) {
    text.append(" CTCSS            ").append(tone.label).append(model::ctcss_tone_text(tone.code));
  } else {
    text.append(tone.type == model::tone_type_dcs_invert ? " DCS INVERT       "
                                                         : " DCS NONINVERT    ")
        .append("DCS Code      :")
        .append(model::dcs_code_text(tone.code));
  }
}

// The listing as it grows: one text, and where each line lies in it.
class Listing {
 public:
  // Room for the first page and `blocks` channel blocks of at most 15 lines with their page
  // gaps, the lines 30 characters long on average, so that little is moved while it grows.
  explicit Listing(int blocks) {
    // For 10 blocks: block_lines is 150, and 150 / 50 + 1 = 4 gaps of 14 lines add 56. That gives
    // 61 + 150 + 56 = 267 lines and 8010 reserved characters.
    const int block_lines = 15 * blocks;
    const auto lines = static_cast<std::size_t>(
        page_lines + block_lines + (block_lines / block_page_lines + 1) * page_gap_lines);
    lines_.reserve(lines);
    text_.reserve(lines * 30);
  }
  template <class... Parts>
  void line(const Parts&... parts) {
    // A call with no parts records a span of length zero, which is an empty line.
    add(false, parts...);
  }
  // A line before which the printing looks for Esc.
  template <class... Parts>
  void esc_line(const Parts&... parts) {
    add(true, parts...);
  }
  void empty_lines(int count) {
    // A count of zero or less adds no lines.
    for (int i = 0; i < count; ++i) line();
  }
  // Lines of a channel block: after every 50 of them the page ends with 14 empty lines.
  template <class... Parts>
  void block_line(const Parts&... parts) {
    line(parts...);
    count_block_line();
  }
  template <class... Parts>
  void esc_block_line(const Parts&... parts) {
    esc_line(parts...);
    count_block_line();
  }
  // The text and the spans are moved out, so the Listing must not be used after take.
  ReportListing take() { return {std::move(text_), std::move(lines_)}; }

 private:
  template <class... Parts>
  void add(bool esc_check, const Parts&... parts) {
    // The fold appends the parts left to right. The span records the offset of the line and its
    // length, both narrowed to 32 bits.
    const std::size_t begin = text_.size();
    (append(text_, parts), ...);
    lines_.push_back({static_cast<std::uint32_t>(begin),
                      static_cast<std::uint32_t>(text_.size() - begin), esc_check});
  }
  void count_block_line() {
    // The gap follows the 50th counted line and the counter starts again at zero. The empty lines
    // go through line(), so they are not counted as block lines.
    if (++block_lines_ == block_page_lines) {
      block_lines_ = 0;
      empty_lines(page_gap_lines);
    }
  }

  std::string text_;
  std::vector<ReportListing::Span> lines_;
  int block_lines_ = 0;
};

void first_page(Listing& out, const model::ProgrammingData& data) {
  const model::CommonData& c = data.common;
  // Any model other than VR580 prints MDX4710, and any band other than band_uhf prints V.
  out.line("                  ************ ",
           data.radio_model == model::model_vr580 ? "VR580 " : "MDX4710",
           data.band == model::band_uhf ? "U " : "V ", "************");
  out.line();
  out.line("     Number of channels : ");
  // group_count is capped at max_groups here, so a larger count does not index past the channel
  // counts.
  for (int g = 1; g <= data.group_count && g <= model::max_groups; ++g) {
    const int count = data.channels_per_group[static_cast<std::size_t>(g)];
    // A count of 100 or more gets one blank less before "channels".
    out.line("            Group ", g, " : ", count, count < 100 ? "  channels" : " channels");
  }
  // A value of 1 means the timer is off, and then its two time lines are not printed.
  if (c.time_out_timer == 1) {
    out.esc_line("     Time Out Timer      : OFF");
  } else {
    out.esc_line("     Time Out Timer      : ON");
    out.line("             TX TOT time :", c.tx_time_out_time, " min.");
    // Brace initialisation picks the int overload of append. It compiles only while the field
    // converts to int without narrowing.
    out.line("             TX INH time :", int{c.tx_inhibit_time}, " sec.");
    out.line();
  }
  out.esc_line("     Scan Resume Time    :", c.scan_resume_time, " sec.");
  out.line("     TX Scan Clear       :", on_off(c.tx_scan_clear), " ");
  out.line("     CTCSS Reverse Burst :", on_off(c.ctcss_reverse_burst), " ");
  if (c.dtmf == 1) {
    out.esc_line("     DTMF                : OFF");
  } else {
    out.esc_line("     DTMF                : ON");
    out.line("             Auto Ptt            : ", c.auto_ptt == 1 ? "DISABLE" : "ENABLE");
    out.line("             First Delay         :", int{c.first_delay}, " msec.");
    out.line("             Dialing DTMF Timing");
    out.line("                 Tone On         :", int{c.dtmf_tone_on}, " msec.");
    out.line("                 Tone Off        :", int{c.dtmf_tone_off}, " msec.");
    const int timing = c.ani_transmit_timing;
    // Values 1 to 3 have their own labels; any other value prints PTT ON/OFF.
    out.line("             ANI Transmit Timing : ", timing == 1   ? "ANI OFF"
                                                    : timing == 2 ? "PTT ON"
                                                    : timing == 3 ? "PTT OFF"
                                                                  : "PTT ON/OFF");
    // The ANI code is printed only for a timing above 1, that is, when ANI is sent.
    if (timing > 1) out.line("             ANI code            : ", std::string_view(c.ani_code));
    out.line();
  }
  if (c.dual_watch_pause == 1) {
    out.esc_line("     Dual Watch Pause    : Priority Channel");
  } else {
    out.esc_line("     Dual Watch Pause    : Busy Channel");
    out.line("     PRI.CH.Delay Time   :", c.pri_ch_delay_time, " sec.");
  }
  // The page is filled up by this count, which the old listing has always used.
  const int t = c.time_out_timer == 1 ? 1 : 4;
  const int d = c.dtmf == 1 ? 0 : 6 + (c.ani_transmit_timing > 1 ? 1 : 0);
  const int p = c.dual_watch_pause == 2 ? 1 : 0;
  // The uncapped group_count is used in this count. For example, with 2 groups, the timer off,
  // DTMF off and priority pause, it gives 61 - (4 + 2 + 1 + 3 + 0 + 0) = 51 empty lines. A
  // negative result adds none.
  out.empty_lines(page_lines - (4 + data.group_count + t + 3 + d + p));
}

// A block is 12 lines, or 13 with the emergency code. Esc is looked for before its first line, its
// timer line, its ANI line and its closing empty line.
void channel_block(Listing& out, const model::ProgrammingData& data, int g, int c, int r) {
  const model::ChannelRecord& ch = data.record(r);
  out.esc_block_line("     Group", g, ", Channel", c, " :");
  out.block_line();
  out.block_line("         RX Frequency       :", ch.rx_frequency);
  out.block_line("         RX Tone Type       :",
                 Tone{ch.rx_tone_type, ch.rx_tone_code, "RX Tone       :"});
  out.block_line("         TX Frequency       :", ch.tx_frequency);
  out.block_line("         TX Tone Type       :",
                 Tone{ch.tx_tone_type, ch.tx_tone_code, "TX Tone       :"});
  out.esc_block_line("         TX Timer           :", on_off(ch.tx_timer),
                     "              TX INH Timer  :", on_off(ch.tx_inhibit_timer), " ");
  // A value of 1 prints OFF, 2 prints BUSY LOCK OUT, and any other value prints TONE BUSY LOCK
  // OUT.
  out.block_line("         Lock Out           :", ch.lockout == 1   ? " OFF"
                                                  : ch.lockout == 2 ? " BUSY LOCK OUT"
                                                                    : " TONE BUSY LOCK OUT");
  out.block_line("         Priority           :",
                 ch.priority == 1   ? " OFF        "
                 : ch.priority == 2 ? " Priority 1 "
                                    : " Priority 2 ",
                 "      Alphabet      : ", ch.alphabet.view());
  const bool vr580 = data.radio_model == model::model_vr580;
  // The channel is the emergency one when its record number equals emergency_record. The TX Low
  // Power column appears only for VR580; otherwise empty parts leave the line shorter.
  out.block_line("         Emergency Channel  :", r == data.emergency_record ? " YES" : " NO ",
                 vr580 ? "              TX Low Power  :" : "", vr580 ? on_off(ch.tx_low_power) : "",
                 " ");
  out.esc_block_line("         ANI/Emergency      :", ch.ani_emergency == 1   ? " OFF"
                                                      : ch.ani_emergency == 2 ? " ANI"
                                                                              : " EMERGENCY ");
  // The emergency code is printed exactly when the label above is EMERGENCY, that is, for any
  // value other than 1 or 2.
  if (ch.ani_emergency != 1 && ch.ani_emergency != 2)
    out.block_line("         Emergency Code     :", ch.emergency_code.view());
  out.esc_block_line();
}

}  // namespace

// Record numbers are given out consecutively, group by group and channel by channel. A channel
// whose RX frequency is not above 0 prints no block but still uses its record number, so later
// group, channel and record numbers stay in step.
ReportListing report_listing(const model::ProgrammingData& data) {
  Listing out(model::total_channels(data));
  first_page(out, data);
  int r = 0;
  for (int g = 1; g <= data.group_count && g <= model::max_groups; ++g) {
    for (int c = 1; c <= data.channels_per_group[static_cast<std::size_t>(g)]; ++c) {
      // The walk stops at max_records, even when the group counts add up to more.
      if (++r > model::max_records) return out.take();
      if (data.record(r).rx_frequency > 0) channel_block(out, data, g, c, r);
    }
  }
  return out.take();
}

}  // namespace files
