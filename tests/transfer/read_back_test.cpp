// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back what was programmed, over many made-up plans of every raster: each frequency
// comes back as it was typed, its channel's records encode to exactly the bytes received,
// and the data passes the check with the reference frequency it was programmed with.
#include <gtest/gtest.h>

#include <set>

#include "model/number_text.h"
#include "support/generated_plans.h"
#include "transfer/data_check.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

namespace transfer {
namespace {

TEST(ReadBack, EveryFrequencyOfEveryRasterComesBackExactly) {
  constexpr int plans_per_raster = 30;
  testing_support::PlanGenerator generator(4710);
  std::set<double> references;
  for (const testing_support::Raster& raster : testing_support::every_raster()) {
    int passed = 0;
    for (int n = 0; n < plans_per_raster; ++n) {
      const model::ProgrammingData plan = generator.plan(raster);
      const CheckOutcome check = check_data(plan);
      if (!check) continue;
      const double step = check.value().reference_frequency;
      ++passed;
      references.insert(step);
      SCOPED_TRACE(raster.name + ", plan " + std::to_string(n));
      const RadioImage image = build_radio_image(plan, step);
      const auto reading = decode_radio_image(image_stream(image), model::ProgrammingData{});
      ASSERT_TRUE(reading) << reading.failure().reason;
      const DecodedImage& got = reading.value();
      EXPECT_EQ(got.reference_frequency, step);
      const RadioImage again = build_radio_image(got.data, got.reference_frequency);
      for (int c = 1; c <= model::total_channels(plan); ++c) {
        const int rx_record = first_channel_record + 2 * (c - 1);
        const model::ChannelRecord& was = plan.record(c);
        const model::ChannelRecord& is = got.data.record(c);
        EXPECT_EQ(is.rx_frequency, was.rx_frequency)
            << "channel " << c << ": RX" << model::number_text(was.rx_frequency) << " read as"
            << model::number_text(is.rx_frequency);
        EXPECT_EQ(is.tx_frequency, was.tx_frequency)
            << "channel " << c << ": TX" << model::number_text(was.tx_frequency) << " read as"
            << model::number_text(is.tx_frequency);
        EXPECT_EQ(again.record(rx_record), image.record(rx_record)) << "channel " << c;
        EXPECT_EQ(again.record(rx_record + 1), image.record(rx_record + 1)) << "channel " << c;
      }
      const CheckOutcome recheck = check_data(got.data);
      ASSERT_TRUE(recheck);
      EXPECT_EQ(recheck.value().reference_frequency, step);
    }
    EXPECT_GT(passed, plans_per_raster / 2) << raster.name;
  }
  // Every reference the check can choose from frequencies on the 100 Hz grid was exercised.
  for (const double step : {2.5, 5.0, 6.25}) EXPECT_EQ(references.count(step), 1u) << step;
}

}  // namespace
}  // namespace transfer
