// SPDX-License-Identifier: GPL-3.0-or-later
// Whole data sets through the divider search that walks fractions and through the scan of
// every divider: made-up data sets of both bands, every model, raster and tone kind, some
// channels moved to frequencies where dividers tie or a half rounds to even, built with a
// reference divider per channel. Both give the same image bytes, and reading the image gives
// the same data either way.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/number_text.h"
#include "support/divider_scan.h"
#include "support/generated_data_sets.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"
#include "transfer/synthesizer.h"

namespace transfer {
namespace {

using testing_support::scanned_exact_frequency;
using testing_support::scanned_frequency_bytes;

// Frequencies of the band (100 Hz grid, off the rasters) whose smallest divider error is
// shared: for receive, of the local oscillator above; for transmit, of the frequency itself.
// Those next to a fraction of 12.6 MHz share it among many dividers.
std::vector<double> tie_frequencies(int band, Direction direction) {
  const double low = band == model::band_uhf ? 402.0 : 138.0;
  const double high = band == model::band_uhf ? 512.0 : 175.0;
  const double oscillator = direction == Direction::receive ? 44.95 : 0.0;  // what g adds
  std::vector<double> found;
  for (int q = 1; q <= 7; ++q)
    for (auto p = static_cast<long>((low + oscillator) * q / 12.6) + 1;
         p * 12.6 < (high + oscillator) * q; ++p)
      for (const long beside : {-25, 3, 25}) {  // in steps of 100 Hz
        const long k = std::lround(12.6e4 * static_cast<double>(p) / q) + beside;
        const double f = static_cast<double>(k - std::lround(oscillator * 1e4)) / 10000.0;
        if (f > low && f < high) found.push_back(f);
      }
  // A half of 12.5 Hz rounded to 12 (transmit on UHF).
  if (band == model::band_uhf && direction == Direction::transmit) found.push_back(402.1172);
  return found;
}

// The bytes 1 to 4 (or 6 to 9) of a record as bytes.
FrequencyBytes bytes_at(const ImageRecord& r, int first) {
  const auto at = [&](int i) { return static_cast<int>(r[static_cast<std::size_t>(i - 1)]); };
  return {at(first), at(first + 1), at(first + 2), at(first + 3)};
}

struct Reading {
  double frequency = 0.0;
  bool searched = false;  // the normalised landing point gave other bytes
};

// A frequency read back from its bytes the scan's way, as the decoder reads it.
Reading scanned_reading(const FrequencyBytes& b, Direction direction, int band) {
  const Synthesizer synth{2.5, static_cast<double>((b.ref_high * 256 + b.ref_low) / 4)};
  const double landing =
      direction == Direction::receive
          ? rx_frequency_from_divider(synth, band, b.ref_low & 1, b.n_high, b.n_low)
          : tx_frequency_from_divider(synth, band, b.ref_low & 1, b.n_high, b.n_low);
  const double normalised = normalise_frequency(landing);
  const double found = scanned_exact_frequency(synth, normalised, direction, band, b);
  Synthesizer again = synth;
  return {found, scanned_frequency_bytes(again, normalised, direction, band) != b};
}

TEST(DividerSearchImages, SameBytesAndSameReadingAsTheScan) {
  int frequencies = 0, searched = 0, ties = 0;
  testing_support::for_generated_data_sets([&](const model::ProgrammingData& generated,
                                               const testing_support::Generator&,
                                               const std::string& description) {
    SCOPED_TRACE(description);
    model::ProgrammingData d = generated;
    const std::vector<double> rx_ties = tie_frequencies(d.band, Direction::receive);
    const std::vector<double> tx_ties = tie_frequencies(d.band, Direction::transmit);
    // Every third programmed channel moves to tie frequencies, its tones and switches kept.
    for (int c = 1, n = 0; c <= model::total_channels(d); ++c) {
      model::ChannelRecord& ch = d.record(c);
      if (ch.rx_frequency <= 100.0 || c % 3 != 0) continue;
      const bool same = ch.tx_frequency == ch.rx_frequency;
      ch.rx_frequency = rx_ties[static_cast<std::size_t>(n * 7) % rx_ties.size()];
      if (ch.tx_frequency > 100.0)
        ch.tx_frequency =
            same ? ch.rx_frequency : tx_ties[static_cast<std::size_t>(n * 5) % tx_ties.size()];
      ++n;
      ++ties;
    }
    const RadioImage image = build_radio_image(d, 2.5);
    const auto read = decode_radio_image(image_stream(image), model::ProgrammingData{});
    ASSERT_TRUE(read) << read.failure().reason;
    Synthesizer scan{2.5, 0.0};
    for (int c = 1; c <= model::total_channels(d); ++c) {
      const model::ChannelRecord& ch = d.record(c);
      if (ch.rx_frequency <= 100.0) continue;
      const ImageRecord& rx = image.record(first_channel_record + 2 * (c - 1));
      const ImageRecord& tx = image.record(first_channel_record + 2 * (c - 1) + 1);
      const FrequencyBytes rx_bytes =
          scanned_frequency_bytes(scan, ch.rx_frequency, Direction::receive, d.band);
      EXPECT_EQ(bytes_at(rx, 1), rx_bytes) << "channel " << c << " RX";
      const model::ChannelRecord& got = read.value().data.record(c);
      const Reading rx_read = scanned_reading(rx_bytes, Direction::receive, d.band);
      EXPECT_EQ(got.rx_frequency, rx_read.frequency)
          << "channel " << c << " RX read as" << model::number_text(got.rx_frequency);
      ++frequencies;
      searched += rx_read.searched;
      if (ch.tx_frequency <= 100.0) continue;
      const FrequencyBytes tx_bytes =
          scanned_frequency_bytes(scan, ch.tx_frequency, Direction::transmit, d.band);
      EXPECT_EQ(bytes_at(tx, 1), tx_bytes) << "channel " << c << " TX";
      if (ch.tx_frequency != ch.rx_frequency) {
        EXPECT_EQ(bytes_at(tx, 6),
                  scanned_frequency_bytes(scan, ch.rx_frequency, Direction::transmit, d.band))
            << "channel " << c << " RX sent again";
      }
      const Reading tx_read = scanned_reading(tx_bytes, Direction::transmit, d.band);
      EXPECT_EQ(got.tx_frequency, tx_read.frequency)
          << "channel " << c << " TX read as" << model::number_text(got.tx_frequency);
      ++frequencies;
      searched += tx_read.searched;
    }
  });
  EXPECT_GT(frequencies, 3000);
  EXPECT_GT(ties, 300);
  EXPECT_GT(searched, 100);
}

}  // namespace
}  // namespace transfer
