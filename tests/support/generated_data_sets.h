// SPDX-License-Identifier: GPL-3.0-or-later
// Made-up data sets whose channels keep the channel editor's rules: both bands, both models,
// every channel step, every tone kind the editor can make, tags, ANI and emergency settings,
// and the layouts files hold (empty groups, groups longer than 99 channels, empty channels at
// a group's end). The material of the round-trip tests of channel plans and radio images.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "model/programming_data.h"

namespace testing_support {

enum ToneKind {
  no_tone,
  ctcss_sent,
  ctcss_received,
  ctcss_same,
  ctcss_cross,
  dcs_same,
  dcs_cross,
  dcs_sent,
  dcs_received,
  tone_kinds
};

class Generator {
 public:
  Generator(unsigned seed, int band, int model, double step_khz)
      : rng_(seed), band_(band), model_(model), step_(step_khz) {}

  model::ProgrammingData data_set() {
    model::ProgrammingData d;
    d.radio_model = static_cast<std::int16_t>(model_);
    d.band = static_cast<std::int16_t>(band_);
    d.common.time_out_timer = pick(1, 2);
    d.common.ani_transmit_timing = pick(1, 4);
    d.common.ani_code = pick(0, 1) ? "  " : "2A*";
    d.common.scan_resume_time = 0.1 * pick(1, 99);
    layout(d);
    const int total = model::total_channels(d);
    std::array<std::array<bool, 4>, model::max_groups + 1> priority_taken{};
    for (int g = 1, r = 1; g <= d.group_count; ++g) {
      const int count = d.channels_per_group[static_cast<std::size_t>(g)];
      // Some groups end in empty channels.
      const int programmed = pick(0, 2) == 0 ? pick(0, count) : count;
      for (int c = 1; c <= count; ++c, ++r)
        if (c <= programmed && pick(0, 4) > 0)
          channel(d, d.record(r), priority_taken[static_cast<std::size_t>(g)]);
    }
    emergency_channel(d, total);
    return d;
  }

  std::array<int, tone_kinds> tone_kinds_made{};

 private:
  std::int16_t pick(int low, int high) {
    return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(rng_));
  }

  // 1 to 9 groups, 200 channels at most: most of 12 to 99 channels, some empty (lowering and
  // raising the group count leaves them so), some shorter than 12 (from a radio or an older
  // file), some longer than 99 (from a file); unused entries as the dialogs leave them.
  void layout(model::ProgrammingData& d) {
    d.group_count = pick(1, 9);
    int left = model::max_records;
    for (int g = 1; g <= model::max_groups; ++g) {
      std::int16_t& count = d.channels_per_group[static_cast<std::size_t>(g)];
      if (g > d.group_count) {
        count = pick(0, 1) ? 12 : 0;
        continue;
      }
      const int shape = left == 0 ? 0 : pick(0, 7);
      if (shape == 0)
        count = 0;
      else if (shape == 1)
        count = pick(1, std::min(11, left));
      else if (shape == 2 && left >= 100)
        count = pick(100, left);
      else
        count = pick(std::min(12, left), std::min(99, left));
      left -= count;
    }
  }

  // A frequency of the band on the raster (in kHz, a whole number of 100 Hz steps, as the
  // editor's fields hold them).
  double frequency() {
    const double low = band_ == model::band_uhf ? 402.0 : 138.0;
    const double high = band_ == model::band_uhf ? 512.0 : 175.0;
    const long long steps_of_raster = static_cast<long long>(step_ * 10 + 0.5);  // of 100 Hz
    const long long first = static_cast<long long>(low * 1e4) / steps_of_raster + 1;
    const long long last = static_cast<long long>(high * 1e4) / steps_of_raster;
    const long long k = std::uniform_int_distribution<long long>(first, last)(rng_);
    return static_cast<double>(k * steps_of_raster) / 1e4;
  }

  std::string text_of(std::string_view characters, int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
      text +=
          characters[static_cast<std::size_t>(pick(0, static_cast<int>(characters.size()) - 1))];
    return text;
  }

  void tones(model::ChannelRecord& c, bool has_tx) {
    ToneKind kind = static_cast<ToneKind>(pick(0, tone_kinds - 1));
    if (!has_tx && (kind != no_tone && kind != ctcss_received && kind != dcs_received))
      kind = pick(0, 1) ? ctcss_received : dcs_received;
    ++tone_kinds_made[kind];
    const auto ctcss = [this] { return pick(1, 50); };
    const auto dcs = [this] { return pick(1, 104); };
    const auto dcs_type = [this] { return pick(3, 4); };
    switch (kind) {
      case no_tone:
        break;
      case ctcss_sent:
        c.tx_tone_type = 2, c.tx_tone_code = ctcss();
        break;
      case ctcss_received:
        c.rx_tone_type = 2, c.rx_tone_code = ctcss();
        break;
      case ctcss_same:
        c.rx_tone_type = c.tx_tone_type = 2;
        c.rx_tone_code = c.tx_tone_code = ctcss();
        break;
      case ctcss_cross:
        c.rx_tone_type = c.tx_tone_type = 2;
        c.rx_tone_code = ctcss();
        c.tx_tone_code = static_cast<std::int16_t>(c.rx_tone_code % 50 + 1);
        break;
      case dcs_same:
        c.rx_tone_type = dcs_type(), c.tx_tone_type = dcs_type();
        c.rx_tone_code = c.tx_tone_code = dcs();
        break;
      case dcs_cross:
        c.rx_tone_type = dcs_type(), c.tx_tone_type = dcs_type();
        c.rx_tone_code = dcs();
        c.tx_tone_code = static_cast<std::int16_t>(c.rx_tone_code % 104 + 1);
        break;
      case dcs_sent:
        c.tx_tone_type = dcs_type(), c.tx_tone_code = dcs();
        break;
      case dcs_received:
        c.rx_tone_type = dcs_type(), c.rx_tone_code = dcs();
        break;
      case tone_kinds:
        break;
    }
  }

  // A channel as the editor lets one be: every switch only where its rule allows it.
  void channel(const model::ProgrammingData& d, model::ChannelRecord& c,
               std::array<bool, 4>& priority_taken) {
    c.rx_frequency = frequency();
    const int tx_kind = pick(0, 3);
    c.tx_frequency = tx_kind == 0 ? 0.0 : tx_kind == 1 ? c.rx_frequency : frequency();
    const bool has_tx = c.tx_frequency > 0.0;
    tones(c, has_tx);
    const bool time_out_timer = d.common.time_out_timer == 2;
    if (time_out_timer && has_tx) c.tx_timer = pick(1, 2);
    if (c.tx_timer == 2) c.tx_inhibit_timer = pick(1, 2);
    c.lockout = pick(1, c.rx_tone_type > 1 ? 3 : 2);
    c.tx_low_power = pick(1, 2);
    c.alphabet = text_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ*#", pick(0, 3));
    const bool ani_allowed = d.common.ani_transmit_timing > 1 && d.common.ani_code != "  ";
    if (ani_allowed) c.ani_emergency = pick(1, 2);
    const std::int16_t priority = pick(1, 3);
    if (!priority_taken[static_cast<std::size_t>(priority)]) {
      c.priority = priority;
      if (priority > 1) priority_taken[static_cast<std::size_t>(priority)] = true;
    }
  }

  // Most data sets have one: EMERGENCY with a code, or another setting with a code kept.
  void emergency_channel(model::ProgrammingData& d, int total) {
    if (total == 0 || pick(0, 3) == 0) return;
    const int record = pick(1, total);
    model::ChannelRecord& c = d.record(record);
    if (c.empty()) return;
    d.emergency_record = static_cast<std::int16_t>(record);
    for (int g = 1, first = 1; g <= d.group_count; ++g) {
      const int count = d.channels_per_group[static_cast<std::size_t>(g)];
      if (record < first + count) {
        d.emergency_group = static_cast<std::int16_t>(g);
        break;
      }
      first += count;
    }
    c.emergency_code = text_of("0123456789ABCD*#", pick(1, 32));
    if (pick(0, 2) > 0) c.ani_emergency = 3;
  }

  std::mt19937 rng_;
  int band_, model_;
  double step_;
};

// Data sets of both bands and models on every raster, `seeds` of each (64 data sets for
// four): `check(data, generator, description)`.
template <typename Check>
void for_generated_data_sets(Check check, unsigned seeds = 4) {
  // 6.25 kHz channels on 100 Hz steps are the even ones, 12.5 kHz apart.
  const double steps[] = {2.5, 5.0, 12.5, 25.0};
  for (const int band : {model::band_uhf, model::band_vhf})
    for (const int model : {model::model_kv7700, model::model_vr580})
      for (const double step : steps)
        for (unsigned seed = 1; seed <= seeds; ++seed) {
          Generator generate(
              seed * 7919u + static_cast<unsigned>(step * 4) + 100u * band + 1000u * model, band,
              model, step);
          const model::ProgrammingData original = generate.data_set();
          check(original, generate,
                "band " + std::to_string(band) + " model " + std::to_string(model) + " step " +
                    std::to_string(step) + " seed " + std::to_string(seed));
        }
}

}  // namespace testing_support
