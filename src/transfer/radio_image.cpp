// SPDX-License-Identifier: GPL-3.0-or-later
// Building the radio's memory image record by record. Values are kept as integers while a
// record is built; the radio takes the low eight bits of each.
#include "transfer/radio_image.h"

#include <string_view>
#include <utility>

#include "model/value_lists.h"
#include "transfer/synthesizer.h"

namespace transfer {

namespace {

using model::ChannelRecord;
using model::CommonData;
using model::ProgrammingData;

// Fields of the data set compare against this value where a setting is switched on.
constexpr int on = 2;

// Data bytes live at indexes 1 to 16, so each set() call uses the byte number the radio's layout
// gives; index 0 is never read. Values stay plain ints while a record is built, so sums and counts
// are not cut early: set(7, 300) leaves byte 7 as 300 (0x12C) until bytes() keeps 0x2C.
struct Builder {
  std::array<int, 17> b{};  // data bytes 1..16
  void set(int i, int v) { b[static_cast<std::size_t>(i)] = v; }
  int get(int i) const { return b[static_cast<std::size_t>(i)]; }
  ImageRecord bytes() const { return low_bytes(std::make_index_sequence<16>{}); }
  // The low eight bits of each value, one expression per byte (no index tested at run time).
  template <std::size_t... I>
  ImageRecord low_bytes(std::index_sequence<I...>) const {
    return {static_cast<std::uint8_t>(b[I + 1] & 0xFF)...};
  }
};

// Strips only leading and trailing spaces; inner blanks stay. For example, "  12 " gives "12"
// (first 2, last 3, length 2). An empty or all-blank code gives an empty view.
std::string_view trim_blanks(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Null when the emergency record number lies outside 1 to max_records. Otherwise it points into
// `data` and is valid only while `data` lives.
const ChannelRecord* emergency_channel(const ProgrammingData& data) {
  if (data.emergency_record < 1 || data.emergency_record > model::max_records) return nullptr;
  return &data.record(data.emergency_record);
}

bool ani_sent(const CommonData& c) {
  return c.dtmf == on && c.ani_transmit_timing != 1;
}

// Byte 1 is 0x70 plus two flags: 0x73 when both are set. Battery times are left at zero unless
// battery save is on, and the timer bytes are left at zero unless the time-out timer is on. The
// time-out minutes go to seconds and are then halved: 1.5 becomes 90, then 45. Byte 15 marks model
// and band: 0x90 or 0x91 for the vr580 on VHF or otherwise, and 0x98 or 0x99 for any other model.
ImageRecord radio_wide_record(const ProgrammingData& data, double reference_frequency) {
  const CommonData& c = data.common;
  Builder r;
  r.set(1, 0x70 + (c.tx_scan_clear == on ? 0x02 : 0) + (c.dual_watch_pause == 1 ? 0x01 : 0));
  const TwoBytes ref = common_reference_bytes(reference_frequency);
  r.set(2, ref.high);
  r.set(3, ref.low);
  if (c.battery_save == on) {
    r.set(4, static_cast<int>(round_even(c.battery_save_off_time / single(8.192f))));
    r.set(5, static_cast<int>(round_even(c.battery_save_on_time / single(8.192f))));
    r.set(6, c.battery_save_resume_time / 2);
  }
  if (c.time_out_timer == on) {
    r.set(7, trunc32(round_even(c.tx_time_out_time * 60.0)) / 2);
    r.set(8, c.tx_inhibit_time / 2);
  }
  r.set(9, trunc32(round_even(c.scan_resume_time * 10.0)));
  r.set(10, 6);
  if (c.dual_watch_pause == 2) r.set(12, trunc32(round_even(c.pri_ch_delay_time * 10.0)));
  const bool vr580 = data.radio_model == model::model_vr580;
  const bool vhf = data.band == model::band_vhf;
  r.set(15, vr580 ? (vhf ? 0x90 : 0x91) : (vhf ? 0x98 : 0x99));
  r.set(16, 0xAA);
  return r.bytes();
}

ImageRecord reverse_burst_record(const CommonData& c) {
  Builder r;
  r.set(1, c.ctcss_reverse_burst == on ? 3 : 2);
  r.set(2, 60);
  r.set(3, 1);
  return r.bytes();
}

// Counts the channels of priority 2 into byte 3 and those of priority 3 into byte 5. A count above
// 255 keeps only its low byte.
ImageRecord group_summary_record(const ProgrammingData& data, int total) {
  Builder r;
  r.set(1, data.group_count);
  r.set(2, 1);
  for (int c = 1; c <= total; ++c) {
    if (data.record(c).priority == 2) r.set(3, r.get(3) + 1);
    if (data.record(c).priority == 3) r.set(5, r.get(5) + 1);
  }
  r.set(7, data.emergency_group);
  r.set(8, data.emergency_record);
  return r.bytes();
}

// A group past group_count leaves its record all zero. For groups of 4 and 3 channels, group 2
// gets first 5 and last 7. Bytes 3 and 5 end up holding the last channel of each priority in the
// group. Byte 7 sums up which priorities were found: 5 for both, 1 for priority 2 only, 4 for
// priority 3 only, 0 for none.
ImageRecord group_record(const ProgrammingData& data, int g) {
  Builder r;
  if (g > data.group_count) return r.bytes();
  const int last = model::channels_in_groups(data, 1, g);
  const int first = g == 1 ? 1 : model::channels_in_groups(data, 1, g - 1) + 1;
  r.set(1, last);
  r.set(2, first);
  for (int c = first; c <= last && c <= model::max_records; ++c) {
    if (data.record(c).priority == 2) r.set(3, c);
    if (data.record(c).priority == 3) r.set(5, c);
  }
  const bool p1 = r.get(3) != 0, p2 = r.get(5) != 0;
  r.set(7, p1 && p2 ? 5 : p1 ? 1 : p2 ? 4 : 0);
  return r.bytes();
}

// Characters first..first+15 of a code as digit codes; positions past the end give 0.
ImageRecord digit_record(std::string_view code, std::size_t first) {
  // Two records, starting at characters 0 and 16, carry at most 32 characters of a code.
  Builder r;
  for (int i = 1; i <= 16; ++i) {
    const std::size_t pos = first + static_cast<std::size_t>(i - 1);
    if (pos < code.size()) r.set(i, digit_code(code[pos]));
  }
  return r.bytes();
}

// Blanks inside a code count towards its length; only the ends are trimmed.
ImageRecord code_length_record(const ProgrammingData& data) {
  Builder r;
  r.set(11, static_cast<int>(trim_blanks(data.common.ani_code).size()));
  if (const ChannelRecord* e = emergency_channel(data))
    r.set(12, static_cast<int>(trim_blanks(e->emergency_code.view()).size()));
  return r.bytes();
}

// A matching on time gives its row's code when the off time matches too, and the next code when it
// does not. For example, (160, 80) gives 3 and (160, 100) gives 4. Any other on time gives 9 when
// the off time is 600, and 10 otherwise.
int dialling_speed_code(int on_time, int off_time) {
  struct Row {
    int on_time, off_time, code;
  };
  static constexpr Row rows[] = {{80, 40, 1}, {160, 80, 3}, {300, 160, 5}, {600, 300, 7}};
  for (const Row& row : rows)
    if (on_time == row.on_time) return off_time == row.off_time ? row.code : row.code + 1;
  return off_time == 600 ? 9 : 10;
}

// The whole record stays zero when DTMF is off. Byte 2 uses integer division, so a first delay of
// 250 gives 25. Byte 10 adds 4 when the ANI is sent with a non-empty code, and 8 when the
// emergency record number is valid.
ImageRecord dtmf_record(const ProgrammingData& data) {
  const CommonData& c = data.common;
  Builder r;
  if (c.dtmf != on) return r.bytes();
  r.set(1, c.auto_ptt == 2 ? 1 : 0);
  r.set(2, c.first_delay / 10);
  r.set(3, dialling_speed_code(c.dtmf_tone_on, c.dtmf_tone_off));
  r.set(4, 2);
  r.set(5, c.ani_transmit_timing - 1);
  r.set(10, (ani_sent(c) && !c.ani_code.empty() ? 4 : 0) +
                (emergency_channel(data) != nullptr ? 8 : 0));
  return r.bytes();
}

// Only tone types 3 and 4 are DCS codes; type 3 is the inverted one.
void put_dcs(Builder& r, int tone_type, int tone_code) {
  if (tone_type != 3 && tone_type != 4) return;
  const auto dcs = dcs_bytes(tone_code, tone_type == 3);
  r.set(15, dcs[0]);
  r.set(16, dcs[1]);
}

// A receive frequency of 100 or less stores nothing but byte 2 = 2 and the counter. `counter` is
// the channel's position within its group. The tone code goes into byte 5 only for tone type 2. A
// blank alphabet character is stored as 0.
ImageRecord receive_record(Synthesizer& synth, const ChannelRecord& ch, int band, int counter) {
  Builder r;
  if (ch.rx_frequency <= 100.0) {
    r.set(2, 2);
    r.set(7, counter);
    return r.bytes();
  }
  const FrequencyBytes fb = frequency_bytes(synth, ch.rx_frequency, Direction::receive, band);
  r.set(1, fb.ref_high);
  r.set(2, fb.ref_low);
  r.set(3, fb.n_high);
  r.set(4, fb.n_low);
  r.set(5, ch.rx_tone_type == 2 ? ch.rx_tone_code : 0);
  r.set(6, band_pass_code(ch.rx_frequency));
  r.set(7, counter);
  for (int i = 0; i < 3; ++i) {
    const char c = ch.alphabet[static_cast<std::size_t>(i)];
    r.set(11 + i, c == ' ' ? 0 : static_cast<unsigned char>(c));
  }
  put_dcs(r, ch.rx_tone_type, ch.rx_tone_code);
  return r.bytes();
}

// Byte 7 = 2 stands in for the receive bytes only when the two frequencies are exactly equal as
// doubles. Byte 10 combines the flags: the same frequency, the transmit timer and low power give
// 0x01 + 0x02 + 0x40 = 0x43.
ImageRecord transmit_record(Synthesizer& synth, const ChannelRecord& ch, int band) {
  Builder r;
  if (ch.tx_frequency <= 100.0) {
    r.set(2, 2);
    r.set(7, 2);
    return r.bytes();
  }
  const FrequencyBytes tx = frequency_bytes(synth, ch.tx_frequency, Direction::transmit, band);
  r.set(1, tx.ref_high);
  r.set(2, tx.ref_low);
  r.set(3, tx.n_high);
  r.set(4, tx.n_low);
  r.set(5, ch.tx_tone_type == 2 ? ch.tx_tone_code : 0);
  const bool same = ch.tx_frequency == ch.rx_frequency;
  if (same) {
    r.set(7, 2);
  } else {
    // The receive frequency once more, through the transmit formula.
    const FrequencyBytes rx = frequency_bytes(synth, ch.rx_frequency, Direction::transmit, band);
    r.set(6, rx.ref_high);
    r.set(7, rx.ref_low);
    r.set(8, rx.n_high);
    r.set(9, rx.n_low);
  }
  r.set(10, (same ? 0x01 : 0) + (ch.tx_timer == on ? 0x02 : 0) +
                (ch.tx_inhibit_timer == on ? 0x04 : 0) + (ch.lockout == 2 ? 0x08 : 0) +
                (ch.lockout == 3 ? 0x10 : 0) + (ch.tx_low_power == on ? 0x40 : 0));
  const bool dcs = ch.tx_tone_type == 3 || ch.tx_tone_type == 4;
  r.set(11, (dcs ? 0x01 : 0) + (ch.ani_emergency == 3 ? 0x04 : ch.ani_emergency == 2 ? 0x08 : 0));
  put_dcs(r, ch.tx_tone_type, ch.tx_tone_code);
  return r.bytes();
}

// The two nibble bytes of each data byte, written one expression per byte: every position
// is a constant, so no index is counted or tested while a frame is written.
template <std::size_t... I>
void put_nibbles(const ImageRecord& record, std::uint8_t* out, std::index_sequence<I...>) {
  ((out[2 * I] = static_cast<std::uint8_t>(0x40 + (record[I] >> 4)),
    out[2 * I + 1] = static_cast<std::uint8_t>(0x50 + (record[I] & 0x0F))),
   ...);
}

// Record k's frame into the frame_bytes bytes at `out`.
void put_frame(int k, const ImageRecord& record, std::uint8_t* out) {
  // `a` is the record's byte address, split into bit 12 (0x60 or 0x61) and three nibbles. Record 1
  // gives 60 70 80 90, so its frame opens with the header the reader waits for. Record 484 gives a
  // = 7728 = 0x1E30, which is sent as 61 7E 83 90.
  const int a = 16 * (k - 1);
  out[0] = a > 0x0FFF ? 0x61 : 0x60;
  out[1] = static_cast<std::uint8_t>(0x70 + ((a / 256) & 0x0F));
  out[2] = static_cast<std::uint8_t>(0x80 + ((a / 16) & 0x0F));
  out[3] = static_cast<std::uint8_t>(0x90 + (a & 0x0F));
  // Four address bytes plus 16 × 2 nibble bytes fill the 36 bytes of frame_bytes. A data byte 0xA7
  // becomes 0x4A 0x57.
  put_nibbles(record, out + 4, std::make_index_sequence<std::tuple_size_v<ImageRecord>>{});
}

}  // namespace

// The digit '0' gives 0, the same as a blank or any unknown character.
int digit_code(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'D') return 10 + (c - 'A');
  if (c == '*') return 14;
  if (c == '#') return 15;
  return 0;
}

// Example: an octal value of 0x123 gives v = 0x923, stored as 0x09 0x23, or 0x89 0x23 when
// inverted. A code outside the list still gets 0x80 in the high byte when inverted.
std::array<std::uint8_t, 2> dcs_bytes(int code, bool inverted) {
  const int octal = model::dcs_octal_value(code);
  const int v = octal == 0 ? 0 : 0x800 + octal;
  return {static_cast<std::uint8_t>((v / 256 + (inverted ? 0x80 : 0)) & 0xFF),
          static_cast<std::uint8_t>(v & 0xFF)};
}

// Records not written below stay all zero: 3 to 10, 45 to 50, and any record between 53 and the
// channel records that no group covers.
RadioImage build_radio_image(const ProgrammingData& data, double reference_frequency) {
  RadioImage image;
  const int total = model::total_channels(data);
  image.record(1) = radio_wide_record(data, reference_frequency);
  image.record(2) = reverse_burst_record(data.common);
  image.record(11) = group_summary_record(data, total);
  for (int g = 1; g <= model::max_groups; ++g) image.record(11 + g) = group_record(data, g);
  if (ani_sent(data.common)) {
    image.record(41) = digit_record(data.common.ani_code, 0);
    image.record(42) = digit_record(data.common.ani_code, 16);
  }
  if (const ChannelRecord* e = emergency_channel(data)) {
    image.record(43) = digit_record(e->emergency_code.view(), 0);
    image.record(44) = digit_record(e->emergency_code.view(), 16);
  }
  image.record(51) = code_length_record(data);
  image.record(52) = dtmf_record(data);

  // A single synthesizer serves every frequency_bytes call, in channel order.
  Synthesizer synth{reference_frequency, 0.0};
  int counter = 1;
  int group = 1;
  for (int c = 1; c <= total && c <= model::max_records; ++c) {
    const ChannelRecord& ch = data.record(c);
    // Channel c takes records 85 + 2(c − 1) and the one after: first receive, then transmit.
    const int k = first_channel_record + 2 * (c - 1);
    image.record(k) = receive_record(synth, ch, data.band, counter);
    image.record(k + 1) = transmit_record(synth, ch, data.band);
    // When the counter reaches the size of the current group, it starts again at 1 for the next
    // group. With groups of 2, channels get counters 1, 2, 1, 2. Past max_groups the size reads as
    // 0, so the counter keeps rising.
    const int in_group =
        group <= model::max_groups ? data.channels_per_group[static_cast<std::size_t>(group)] : 0;
    if (counter == in_group) {
      ++group;
      counter = 1;
    } else {
      ++counter;
    }
  }
  return image;
}

RecordFrame frame_record(int k, const ImageRecord& record) {
  RecordFrame f;
  put_frame(k, record, f.data());
  return f;
}

// Record k's frame starts at offset 36(k − 1), giving 484 × 36 = 17,424 bytes in all.
std::vector<std::uint8_t> image_stream(const RadioImage& image) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(image_records * frame_bytes));
  for (int k = 1; k <= image_records; ++k)
    put_frame(k, image.record(k), out.data() + static_cast<std::size_t>(frame_bytes * (k - 1)));
  return out;
}

// Seven copies of one pass: 121,968 bytes.
std::vector<std::uint8_t> programming_stream(const RadioImage& image) {
  const std::vector<std::uint8_t> pass = image_stream(image);
  std::vector<std::uint8_t> out;
  out.reserve(pass.size() * static_cast<std::size_t>(programming_passes));
  for (int p = 0; p < programming_passes; ++p) out.insert(out.end(), pass.begin(), pass.end());
  return out;
}

}  // namespace transfer
