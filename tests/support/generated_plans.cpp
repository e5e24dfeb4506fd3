// SPDX-License-Identifier: GPL-3.0-or-later
// Made-up channel plans for the read-back tests.
#include "support/generated_plans.h"

#include <numeric>

namespace testing_support {

// Each band gets every step set, except that sets marked VHF-only are skipped on UHF, so UHF gets
// five rasters and VHF eight, UHF first; each name is the band followed by the set's name, such as
// "VHF 2.5+6.25".
std::vector<Raster> every_raster() {
  std::vector<Raster> rasters;
  const struct {
    std::vector<int> steps;
    const char* name;
    bool vhf_only;  // the check tries a reference per channel (2.5 kHz) on VHF only
  } steps[] = {{{25000}, "25", false},          {{12500}, "12.5", false},
               {{6250}, "6.25", false},         {{5000}, "5", false},
               {{25000, 5000}, "25+5", false},  {{2500}, "2.5", true},
               {{5000, 12500}, "5+12.5", true}, {{2500, 6250}, "2.5+6.25", true}};
  for (const int band : {model::band_uhf, model::band_vhf})
    for (const auto& s : steps)
      if (band == model::band_vhf || !s.vhf_only)
        rasters.push_back(
            {band, s.steps, (band == model::band_uhf ? "UHF " : "VHF ") + std::string(s.name)});
  return rasters;
}

// One step of the raster is drawn at random, then the frequency is a whole multiple of lcm(step,
// 100 Hz), so it lies on that step and on the editor's 100 Hz grid at once. For 6250 Hz the unit
// is 12500 Hz.
double PlanGenerator::frequency(const Raster& raster) {
  const int step =
      raster.steps_hz[static_cast<std::size_t>(below(static_cast<int>(raster.steps_hz.size())))];
  const long long unit = std::lcm(static_cast<long long>(step), 100LL);
  const bool uhf = raster.band == model::band_uhf;
  // One unit above the band's lower edge and rounded down at the upper edge, so every frequency
  // lies strictly above the lower edge and not above the upper.
  const long long low = (uhf ? 402'000'000LL : 138'000'000LL) / unit + 1;
  const long long high = (uhf ? 512'000'000LL : 175'000'000LL) / unit;
  const long long k =
      low + static_cast<long long>(random_() % static_cast<std::uint32_t>(high - low + 1));
  // The double a typed "150.0025" gives: the 100 Hz count over 10,000.
  return static_cast<double>(k * unit / 100) / 10000.0;
}

// The plan depends only on the seed and the order of the draws from below(), so reordering the
// draws gives other plans for the same seeds.
model::ProgrammingData PlanGenerator::plan(const Raster& raster, int max_channels) {
  model::ProgrammingData d;
  d.band = static_cast<std::int16_t>(raster.band);
  d.group_count = static_cast<std::int16_t>(1 + below(model::max_groups));
  // The total runs from group_count to max_channels, so every group can hold at least one channel.
  const int total = d.group_count + below(max_channels - d.group_count + 1);
  // All max_groups counts are zeroed, not only the groups in use, so unused groups hold no
  // channels.
  for (int g = 1; g <= model::max_groups; ++g)
    d.channels_per_group[static_cast<std::size_t>(g)] = 0;
  // Filling the groups in order first keeps any group from being empty. For 3 groups and 5
  // channels, groups 1 to 3 get one each and the last two go to random groups.
  for (int c = 0; c < total; ++c)  // every group gets one, the rest fall anywhere
    ++d.channels_per_group[static_cast<std::size_t>(c < d.group_count ? c + 1
                                                                      : 1 + below(d.group_count))];
  for (int c = 1; c <= total; ++c) {
    model::ChannelRecord& ch = d.record(c);
    // About one record in ten stays empty. It skips the frequency draws, so it takes one draw
    // instead of up to four.
    if (below(10) == 0) continue;  // an empty channel
    ch.rx_frequency = frequency(raster);
    // One transmit frequency in four is none, one is the receive frequency, and two are new
    // frequencies of the raster.
    const int tx = below(4);
    ch.tx_frequency = tx == 0 ? 0.0 : tx == 1 ? ch.rx_frequency : frequency(raster);
  }
  return d;
}

}  // namespace testing_support
