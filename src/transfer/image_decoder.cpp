// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the radio's memory image. The radio's bytes are outside input: every count and
// index taken from them is checked before it selects anything.
#include "transfer/image_decoder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "model/number_text.h"
#include "model/value_lists.h"
#include "transfer/exact_frequency.h"
#include "transfer/radio_image.h"
#include "transfer/synthesizer.h"

namespace transfer {

namespace {

using model::ChannelRecord;
using model::CommonData;
using model::ProgrammingData;

constexpr std::int16_t off = 1, on = 2;

struct Unpacked {
  std::array<int, 17> b{};  // data bytes 1..16
  int operator()(int i) const { return b[static_cast<std::size_t>(i)]; }
};

// A data byte from its pair of nibble bytes, one expression per byte: every position is a
// constant, so no index is counted or tested while a record is unpacked.
template <std::size_t... I>
Unpacked unpack_pairs(const std::uint8_t* pairs, std::index_sequence<I...>) {
  return Unpacked{{0, ((pairs[2 * I] & 0x0F) * 16 + (pairs[2 * I + 1] & 0x0F))...}};
}

Unpacked unpack(std::span<const std::uint8_t> stream, int k) {
  const std::size_t base =
      static_cast<std::size_t>(frame_bytes) * static_cast<std::size_t>(k - 1) + 4;
  return unpack_pairs(stream.subspan(base, 32).data(), std::make_index_sequence<16>{});
}

std::string digit_text(const Unpacked& a, const Unpacked& b) {
  static constexpr char chars[] = " 123456789ABCD*#";
  std::string text;
  for (const Unpacked* r : {&a, &b})
    for (int i = 1; i <= 16; ++i)
      if ((*r)(i) <= 15) text += chars[(*r)(i)];
  return text;
}

void decode_tone(int b5, int b15, int b16, std::int16_t& type, std::int16_t& code) {
  if (b5 == 0 && b15 == 0 && b16 == 0) {
    type = 1;
    code = 1;
  } else if (b5 != 0) {
    type = 2;
    code = static_cast<std::int16_t>(b5);
  } else {
    type = (b15 & 0x80) != 0 ? 3 : 4;
    const int v = (b15 & 0x0F) * 256 + b16;
    code = static_cast<std::int16_t>(v >= 0x800 ? model::dcs_code_of_octal_value(v - 0x800) : 0);
  }
}

void decode_radio_wide(const Unpacked& r, ProgrammingData& d, double& reference) {
  CommonData& c = d.common;
  c.tx_scan_clear = (r(1) & 0x02) != 0 ? on : off;
  c.dual_watch_pause = (r(1) & 0x01) != 0 ? 1 : 2;
  const int v = r(2) * 256 + r(3);
  if ((v & 1) != 0) {
    reference = 2.5;
  } else {
    const int divider = v / 4;
    const double x = divider == 0 ? 0.0 : oscillator_khz / divider;
    reference = x > 4.5 && x < 5.5     ? 5.0
                : x > 6.0 && x < 6.5   ? 6.25
                : x > 12.0 && x < 13   ? 12.5
                : x > 24.5 && x < 25.5 ? 25.0
                                       : x;
  }
  if (r(4) == 0) {
    c.battery_save = off;
    c.battery_save_on_time = 800;
    c.battery_save_off_time = 200;
    c.battery_save_resume_time = 6;
  } else {
    c.battery_save = on;
    c.battery_save_off_time = static_cast<std::int16_t>(battery_time(r(4)));
    c.battery_save_on_time = static_cast<std::int16_t>(battery_time(r(5)));
    c.battery_save_resume_time = static_cast<std::int16_t>(r(6) * 2);
  }
  if (r(7) == 0) {
    c.time_out_timer = off;
    c.tx_time_out_time = 0.5;
    c.tx_inhibit_time = 6;
  } else {
    c.time_out_timer = on;
    c.tx_time_out_time = (r(7) * 2) / 60.0;
    c.tx_inhibit_time = static_cast<std::int16_t>(r(8) * 2);
  }
  c.scan_resume_time = r(9) / 10.0;
  c.pri_ch_delay_time = r(12) / 10.0;
  switch (r(15)) {
    case 0x90:
      d.radio_model = model::model_vr580, d.band = model::band_vhf;
      break;
    case 0x91:
      d.radio_model = model::model_vr580, d.band = model::band_uhf;
      break;
    case 0x98:
      d.radio_model = model::model_kv7700, d.band = model::band_vhf;
      break;
    default:
      d.radio_model = model::model_kv7700, d.band = model::band_uhf;
      break;
  }
}

void decode_dtmf(const Unpacked& r, CommonData& c) {
  if (r(2) == 0) {
    c.dtmf = off;
    c.auto_ptt = 1;
    c.first_delay = 500;
    c.dtmf_tone_on = 160;
    c.dtmf_tone_off = 80;
    c.ani_transmit_timing = 1;
    c.ani_code = "   ";
    return;
  }
  c.dtmf = on;
  c.auto_ptt = static_cast<std::int16_t>(r(1) + 1);
  c.first_delay = static_cast<std::int16_t>(r(2) * 10);
  c.ani_transmit_timing = static_cast<std::int16_t>(r(5) + 1);
  static constexpr int times[][2] = {{80, 40},   {80, 80},   {160, 80},  {160, 160}, {300, 160},
                                     {300, 300}, {600, 300}, {600, 600}, {1200, 600}};
  const bool known = r(3) >= 1 && r(3) <= 9;
  c.dtmf_tone_on = static_cast<std::int16_t>(known ? times[r(3) - 1][0] : 1200);
  c.dtmf_tone_off = static_cast<std::int16_t>(known ? times[r(3) - 1][1] : 1200);
}

// The double the text [-]whole.frac (four places) is read as: the nearest to the decimal.
double decimal_value(bool negative, std::uint64_t whole, int frac) {
  const std::uint64_t places = whole * 10000 + static_cast<std::uint64_t>(frac);
  if (places < (std::uint64_t{1} << 53)) {
    // Both exact, so the quotient is the nearest double to the decimal.
    const double value = static_cast<double>(places) / 10000.0;
    return negative ? -value : value;
  }
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", frac);
  const std::string text = (negative ? "-" : "") + std::to_string(whole) + "." + digits;
  return std::strtod(text.c_str(), nullptr);
}

// The divider a per-channel record carries; 0 when it has none.
double record_divider(const Unpacked& r) {
  return static_cast<double>((r(1) * 256 + r(2)) / 4);
}

// The frequency of a channel record's bytes 1 to 4 as it was programmed: decoded, normalised,
// and searched for when the normalised value does not give the same bytes again.
double read_frequency(const Synthesizer& synth, Direction direction, int band, const Unpacked& r) {
  const double landing = direction == Direction::receive
                             ? rx_frequency_from_divider(synth, band, r(2) & 1, r(3), r(4))
                             : tx_frequency_from_divider(synth, band, r(2) & 1, r(3), r(4));
  return exact_frequency(synth, normalise_frequency(landing), direction, band,
                         {r(1), r(2), r(3), r(4)});
}

bool usable(const Synthesizer& synth) {
  const double s = synth.step();
  return std::isfinite(s) && s > 0.0;
}

platform::Failure refuse(std::string why) {
  return platform::Failure{platform::FailureKind::failed, std::move(why)};
}

// Records 1 and 2: the radio-wide settings and the reference frequency they give.
platform::Result<void> decode_settings(std::span<const std::uint8_t> stream, DecodedImage& out) {
  ProgrammingData& d = out.data;
  decode_radio_wide(unpack(stream, 1), d, out.reference_frequency);
  if (!std::isfinite(out.reference_frequency) || out.reference_frequency <= 0.0)
    return refuse("The radio's reference divider is zero.");
  d.common.ctcss_reverse_burst = (unpack(stream, 2)(1) & 0x01) != 0 ? on : off;
  return {};
}

// Records 11 to 11 + max_groups: the number of groups, the emergency designation, each
// group's channel count and its priority channels.
platform::Result<void> decode_groups(std::span<const std::uint8_t> stream, ProgrammingData& d) {
  const Unpacked summary = unpack(stream, 11);
  if (summary(1) < 1 || summary(1) > model::max_groups)
    return refuse("The radio reports " + std::to_string(summary(1)) + " groups.");
  d.group_count = static_cast<std::int16_t>(summary(1));
  d.emergency_group = static_cast<std::int16_t>(summary(7));
  d.emergency_record = static_cast<std::int16_t>(summary(8));

  for (int g = 1; g <= model::max_groups; ++g) {
    const Unpacked r = unpack(stream, 11 + g);
    const int count = g <= d.group_count ? r(1) - r(2) + 1 : 0;
    if (count < 0)
      return refuse("The radio's group " + std::to_string(g) + " ends before it starts.");
    d.channels_per_group[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(count);
    if (r(3) >= 1 && r(3) <= model::max_records) d.record(r(3)).priority = 2;
    if (r(5) >= 1 && r(5) <= model::max_records) d.record(r(5)).priority = 3;
  }
  const int total = model::total_channels(d);
  if (total > model::max_records)
    return refuse("The radio's groups hold " + std::to_string(total) + " channels.");
  return {};
}

// The ANI code, the emergency code and the DTMF settings. An emergency channel outside the
// groups costs the designation, not the whole reading: it is noted in `out` and gets no code.
void decode_codes(std::span<const std::uint8_t> stream, DecodedImage& out) {
  ProgrammingData& d = out.data;
  const bool emergency_exists = model::emergency_channel_exists(d);
  if (!emergency_exists)
    out.dropped_emergency = model::EmergencyDesignation{d.emergency_group, d.emergency_record};

  d.common.ani_code = digit_text(unpack(stream, 41), unpack(stream, 42));
  const std::string emergency = digit_text(unpack(stream, 43), unpack(stream, 44));
  if (emergency_exists && d.emergency_record >= 1) {
    d.record(d.emergency_record).emergency_code = emergency;
    d.record(d.emergency_record).ani_emergency = 3;
  }
  decode_dtmf(unpack(stream, 52), d.common);
}

// The three characters of a channel's tag; the fourth is not kept by the radio.
std::string channel_tag(const Unpacked& rx) {
  std::string tag(4, ' ');
  for (int i = 0; i < 3; ++i)
    if (rx(11 + i) != 0) tag[static_cast<std::size_t>(i)] = static_cast<char>(rx(11 + i));
  return tag;
}

// The switches a channel's transmit record carries.
void decode_channel_switches(const Unpacked& tx, ChannelRecord& ch) {
  ch.tx_timer = (tx(10) & 0x02) != 0 ? on : off;
  ch.tx_inhibit_timer = (tx(10) & 0x04) != 0 ? on : off;
  ch.lockout = (tx(10) & 0x10) != 0 ? 3 : (tx(10) & 0x08) != 0 ? 2 : 1;
  ch.tx_low_power = (tx(10) & 0x40) != 0 ? on : off;
  ch.ani_emergency = (tx(11) & 0x04) != 0 ? 3 : (tx(11) & 0x08) != 0 ? 2 : 1;
}

platform::Failure no_divider(int channel) {
  return refuse("The radio's channel " + std::to_string(channel) + " has no reference divider.");
}

// Channel `c` from its receive and transmit records. With a per-channel reference (2.5 kHz)
// each record sets `synth`'s divider before its frequency is read.
platform::Result<void> decode_channel(Synthesizer& synth, bool per_channel, int band, int c,
                                      const Unpacked& rx, const Unpacked& tx, ChannelRecord& ch) {
  if (rx(2) == 2) {
    ch.rx_frequency = 0.0;
    ch.tx_frequency = 0.0;
    return {};
  }
  if (per_channel) synth.channel_reference_divider = record_divider(rx);
  if (!usable(synth)) return no_divider(c);
  ch.rx_frequency = read_frequency(synth, Direction::receive, band, rx);
  decode_tone(rx(5), rx(15), rx(16), ch.rx_tone_type, ch.rx_tone_code);
  ch.alphabet = channel_tag(rx);
  if (ch.rx_frequency == 0.0) return {};

  if (per_channel) synth.channel_reference_divider = record_divider(tx);
  if (tx(2) == 2) {
    ch.tx_frequency = 0.0;
  } else {
    if (!usable(synth)) return no_divider(c);
    ch.tx_frequency = read_frequency(synth, Direction::transmit, band, tx);
  }
  decode_tone(tx(5), tx(15), tx(16), ch.tx_tone_type, ch.tx_tone_code);
  decode_channel_switches(tx, ch);
  return {};
}

// The two records of each channel of the groups, from the first channel record on.
platform::Result<void> decode_channels(std::span<const std::uint8_t> stream, DecodedImage& out) {
  ProgrammingData& d = out.data;
  Synthesizer synth{out.reference_frequency, 0.0};
  const bool per_channel = out.reference_frequency == 2.5;
  const int total = model::total_channels(d);
  for (int c = 1; c <= total; ++c) {
    const Unpacked rx = unpack(stream, first_channel_record + 2 * (c - 1));
    const Unpacked tx = unpack(stream, first_channel_record + 2 * (c - 1) + 1);
    if (const platform::Result<void> done =
            decode_channel(synth, per_channel, d.band, c, rx, tx, d.record(c));
        !done)
      return done;
  }
  return {};
}

}  // namespace

RadioImage unpack_radio_image(std::span<const std::uint8_t> stream) {
  RadioImage image;
  if (stream.size() < static_cast<std::size_t>(image_stream_bytes)) return image;
  for (int k = 1; k <= image_records; ++k) {
    const Unpacked u = unpack(stream, k);
    for (std::size_t i = 1; i <= 16; ++i)
      image.record(k)[i - 1] = static_cast<std::uint8_t>(u.b[i]);
  }
  return image;
}

int battery_time(int u) {
  const int m = trunc32(u * single(8.192f) + 0.5);
  int q = (m / 50) * 50;
  if (m - q > 25) q += 50;
  return q;
}

double normalise_frequency(double f) {
  char digits[model::short_number_text_room];
  std::string long_text;  // only for magnitudes no frequency has
  std::string_view text(digits, model::short_number_text(f, digits));
  if (text.empty()) text = long_text = model::number_text(f);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return f;
  const bool negative = text[0] == '-';
  std::uint64_t whole = 0;  // at most 15 digits
  for (std::size_t i = 1; i < point; ++i) whole = whole * 10 + static_cast<unsigned>(text[i] - '0');
  int frac = 0;  // the first four places
  for (std::size_t i = point + 1; i <= point + 4; ++i)
    frac = frac * 10 + (i < text.size() ? text[i] - '0' : 0);
  const int last = frac % 10;
  if (frac == 9999) {
    whole += 1;
    frac = 0;
  } else if (frac % 1000 == 999) {
    frac = (frac / 1000 + 1) * 1000;
  } else if (frac % 100 == 99) {
    frac = (frac / 100 + 1) * 100;
  } else if (last == 9) {
    frac = (frac / 10 + 1) * 10;
  } else if (last == 1) {
    frac -= 1;
  } else if (last == 4 || last == 6) {
    frac = frac / 10 * 10 + 5;
  }
  return decimal_value(negative, whole, frac);
}

platform::Result<DecodedImage> decode_radio_image(std::span<const std::uint8_t> stream,
                                                  const ProgrammingData& current) {
  if (stream.size() != static_cast<std::size_t>(image_stream_bytes))
    return refuse("The radio sent an incomplete image.");
  DecodedImage out{.data = current, .reference_frequency = 0.0, .dropped_emergency = {}};
  model::clear_channel_records(out.data);
  if (const platform::Result<void> done = decode_settings(stream, out); !done)
    return done.failure();
  if (const platform::Result<void> done = decode_groups(stream, out.data); !done)
    return done.failure();
  decode_codes(stream, out);
  if (const platform::Result<void> done = decode_channels(stream, out); !done)
    return done.failure();
  if (out.dropped_emergency) model::drop_emergency_designation(out.data);
  return out;
}

}  // namespace transfer
