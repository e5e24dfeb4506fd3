// SPDX-License-Identifier: GPL-3.0-or-later
// Export and import are each other's inverse: a data set whose channels keep the editor's
// rules comes back byte for byte in its data file, over generated data sets of both bands,
// both models, every channel step, every tone kind the editor can make and the layouts files
// hold (empty groups, groups longer than 99 channels, empty channels at a group's end). And
// what export writes is what CHIRP's generic CSV reader takes: its values in CHIRP's lists,
// and the same frequencies and squelch both ways when read as CHIRP reads its columns.
#include <gtest/gtest.h>

#include "exchange/channel_plan_export.h"
#include "exchange/channel_plan_import.h"
#include "exchange/csv_table.h"
#include "exchange/megahertz_text.h"
#include "exchange/plan_columns.h"
#include "exchange/tone_columns.h"
#include "files/data_file_writer.h"
#include "model/value_lists.h"
#include "support/generated_data_sets.h"

namespace exchange {
namespace {

using testing_support::for_generated_data_sets;
using testing_support::Generator;
using testing_support::tone_kinds;

int programmed_channels(const model::ProgrammingData& data) {
  int programmed = 0;
  for (int r = 1; r <= model::total_channels(data); ++r) programmed += !data.record(r).empty();
  return programmed;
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
