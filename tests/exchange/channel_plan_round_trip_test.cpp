// SPDX-License-Identifier: GPL-3.0-or-later
// Export and import are each other's inverse: a data set whose channels keep the editor's
// rules comes back byte for byte in its data file, over generated data sets of both bands,
// both models, every channel step, every tone kind the editor can make and the layouts files
// hold (empty groups, groups longer than 99 channels, empty channels at a group's end). And
// what export writes is what CHIRP's generic CSV reader takes: its values in CHIRP's lists,
// and the same frequencies and squelch both ways when read as CHIRP reads its columns.
#include <gtest/gtest.h>

#include <random>

#include "exchange/channel_plan_export.h"
#include "exchange/channel_plan_import.h"
#include "exchange/csv_table.h"
#include "exchange/megahertz_text.h"
#include "exchange/plan_columns.h"
#include "exchange/tone_columns.h"
#include "files/data_file_writer.h"
#include "model/value_lists.h"

namespace exchange {
namespace {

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

int programmed_channels(const model::ProgrammingData& data) {
  int programmed = 0;
  for (int r = 1; r <= model::total_channels(data); ++r) programmed += !data.record(r).empty();
  return programmed;
}

// The data sets of the tests below: both bands and models, every raster, four seeds each.
template <typename Check>
void for_generated_data_sets(Check check) {
  // 6.25 kHz channels on 100 Hz steps are the even ones, 12.5 kHz apart.
  const double steps[] = {2.5, 5.0, 12.5, 25.0};
  for (const int band : {model::band_uhf, model::band_vhf})
    for (const int model : {model::model_kv7700, model::model_vr580})
      for (const double step : steps)
        for (unsigned seed = 1; seed <= 4; ++seed) {
          Generator generate(
              seed * 7919u + static_cast<unsigned>(step * 4) + 100u * band + 1000u * model, band,
              model, step);
          const model::ProgrammingData original = generate.data_set();
          check(original, generate,
                "band " + std::to_string(band) + " model " + std::to_string(model) + " step " +
                    std::to_string(step) + " seed " + std::to_string(seed));
        }
}

TEST(ChannelPlanRoundTrip, ExportThenImportGivesTheDataFileBackByteForByte) {
  std::array<int, tone_kinds> kinds{};
  int data_sets = 0, channels = 0, empty_groups = 0, long_groups = 0;
  for_generated_data_sets([&](const model::ProgrammingData& original, const Generator& generate,
                              const std::string& what) {
    const std::string csv = channel_plan_csv(original);
    const PlanImport back = import_channel_plan(csv, original, original.band);
    ++data_sets;
    if (programmed_channels(original) == 0) {
      // The header alone, from which no channel comes back.
      EXPECT_EQ(csv.find("\r\n"), csv.size() - 2) << what;
      EXPECT_EQ(back.channels, 0) << what;
      return;
    }
    ASSERT_TRUE(back.data) << csv;
    ASSERT_TRUE(back.problems.empty())
        << back.problems.front().line << " " << back.problems.front().column << ": "
        << back.problems.front().message;
    ASSERT_EQ(files::data_file_bytes(*back.data), files::data_file_bytes(original)) << what;
    // The band of the frequencies is the band of the data set.
    EXPECT_EQ(import_channel_plan(csv, original, std::nullopt).data->band, original.band);
    for (int k = 0; k < tone_kinds; ++k)
      kinds[static_cast<std::size_t>(k)] += generate.tone_kinds_made[static_cast<std::size_t>(k)];
    for (int g = 1; g <= original.group_count; ++g) {
      empty_groups += original.channels_per_group[static_cast<std::size_t>(g)] == 0;
      long_groups += original.channels_per_group[static_cast<std::size_t>(g)] > 99;
    }
    channels += back.channels;
  });
  for (int k = 0; k < tone_kinds; ++k) EXPECT_GT(kinds[static_cast<std::size_t>(k)], 0) << k;
  EXPECT_EQ(data_sets, 64);
  EXPECT_GT(channels, 64 * 30);
  EXPECT_GT(empty_groups, 0);
  EXPECT_GT(long_groups, 0);
}

// One direction's squelch as CHIRP reads its tone columns.
struct ChirpSquelch {
  std::string kind;   // "", "Tone" or "DTCS"
  std::string value;  // the tone in Hz or the code
  char polarity = 'N';
  bool operator==(const ChirpSquelch&) const = default;
};

ChirpSquelch squelch_of(const model::ChannelRecord& c, bool sent) {
  const int type = sent ? c.tx_tone_type : c.rx_tone_type;
  const int code = sent ? c.tx_tone_code : c.rx_tone_code;
  if (type == model::tone_type_ctcss) return {"Tone", ctcss_column_text(code), 'N'};
  if (type == model::tone_type_dcs_invert || type == model::tone_type_dcs_noninvert)
    return {"DTCS", std::string(model::dcs_code_digits(code)),
            type == model::tone_type_dcs_invert ? 'R' : 'N'};
  return {};
}

bool one_of(const std::string& text, std::initializer_list<const char*> values) {
  for (const char* v : values)
    if (text == v) return true;
  return false;
}

TEST(ChannelPlanRoundTrip, ChirpReadsWhatExportWrites) {
  std::vector<std::string> ctcss, dcs;
  for (int code = 1; code <= model::ctcss_tone_count; ++code)
    ctcss.push_back(ctcss_column_text(code));
  for (int code = 1; code <= model::dcs_code_count; ++code)
    dcs.push_back(std::string(model::dcs_code_digits(code)));
  const auto listed = [](const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  };
  for_generated_data_sets([&](const model::ProgrammingData& data, const Generator&,
                              const std::string& what) {
    const CsvTable table = read_csv(channel_plan_csv(data));
    ASSERT_EQ(table.problem, "");
    ASSERT_EQ(table.records.size(), 1u + static_cast<std::size_t>(programmed_channels(data)))
        << what;
    for (std::size_t i = 1; i < table.records.size(); ++i) {
      const std::vector<std::string>& f = table.records[i].fields;
      ASSERT_EQ(f.size(), column_count);
      const auto cell = [&f](std::string_view column) {
        for (std::size_t c = 0; c < chirp_columns.size(); ++c)
          if (chirp_columns[c] == column) return f[c];
        return std::string("?");
      };
      const model::ChannelRecord& c = data.record(std::stoi(cell("Location")));
      const std::string where = what + " location " + cell("Location");
      // Every column in CHIRP's own values.
      EXPECT_TRUE(one_of(cell("Duplex"), {"", "+", "-", "off"})) << where;
      EXPECT_TRUE(one_of(cell("Tone"), {"", "Tone", "TSQL", "DTCS", "Cross"})) << where;
      EXPECT_TRUE(listed(ctcss, cell("rToneFreq")) && listed(ctcss, cell("cToneFreq"))) << where;
      EXPECT_TRUE(listed(dcs, cell("DtcsCode")) && listed(dcs, cell("RxDtcsCode"))) << where;
      EXPECT_TRUE(one_of(cell("DtcsPolarity"), {"NN", "NR", "RN", "RR"})) << where;
      EXPECT_TRUE(one_of(cell("CrossMode"), {"Tone->Tone", "DTCS->", "->DTCS", "Tone->DTCS",
                                             "DTCS->Tone", "->Tone", "DTCS->DTCS", "Tone->"}))
          << where;
      EXPECT_TRUE(one_of(cell("Mode"), {"FM", "NFM"})) << where;
      EXPECT_TRUE(one_of(cell("TStep"), {"2.50", "5.00", "6.25", "12.50", "25.00"})) << where;
      EXPECT_TRUE(one_of(cell("Power"), {"1.0W", "5.0W"})) << where;

      // The frequencies as CHIRP reads them.
      const long long rx = whole_hertz(c.rx_frequency);
      const long long offset = std::llround(std::stod(cell("Offset")) * 1e6);
      EXPECT_EQ(cell("Frequency"), megahertz_text(rx)) << where;
      const std::string duplex = cell("Duplex");
      const long long tx = duplex == "off" ? 0
                           : duplex == "+" ? rx + offset
                           : duplex == "-" ? rx - offset
                                           : rx;
      EXPECT_EQ(tx, c.tx_frequency > 0.0 ? whole_hertz(c.tx_frequency) : 0) << where;

      // The squelch as CHIRP reads its tone mode: Tone sends rToneFreq; TSQL is cToneFreq
      // both ways; DTCS is DtcsCode both ways; Cross sends with rToneFreq or DtcsCode and
      // receives with cToneFreq or RxDtcsCode.
      const std::string mode = cell("Tone");
      const std::string polarity = cell("DtcsPolarity");
      ChirpSquelch sent, received;
      if (mode == "Tone") sent = {"Tone", cell("rToneFreq"), 'N'};
      if (mode == "TSQL") sent = received = {"Tone", cell("cToneFreq"), 'N'};
      if (mode == "DTCS") {
        sent = {"DTCS", cell("DtcsCode"), polarity[0]};
        received = {"DTCS", cell("DtcsCode"), polarity[1]};
      }
      if (mode == "Cross") {
        const std::string cross = cell("CrossMode");
        const std::string tx_kind = cross.substr(0, cross.find("->"));
        const std::string rx_kind = cross.substr(cross.find("->") + 2);
        if (tx_kind == "Tone") sent = {"Tone", cell("rToneFreq"), 'N'};
        if (tx_kind == "DTCS") sent = {"DTCS", cell("DtcsCode"), polarity[0]};
        if (rx_kind == "Tone") received = {"Tone", cell("cToneFreq"), 'N'};
        if (rx_kind == "DTCS") received = {"DTCS", cell("RxDtcsCode"), polarity[1]};
      }
      EXPECT_EQ(sent, squelch_of(c, true)) << where;
      EXPECT_EQ(received, squelch_of(c, false)) << where;
    }
  });
}

}  // namespace
}  // namespace exchange
