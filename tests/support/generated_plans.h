// SPDX-License-Identifier: GPL-3.0-or-later
// Channel plans made up from a seed, on every channel step the data check knows and on both
// bands, with frequencies as the channel editor takes them (on the 100 Hz grid): the material
// of the read-back tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/programming_data.h"

namespace testing_support {

// A band and the steps (Hz) whose multiples its frequencies are; several steps mix.
struct Raster {
  int band = model::band_uhf;
  std::vector<int> steps_hz;
  std::string name;  // "UHF 12.5", "VHF 5+12.5"
};

// 25, 12.5, 6.25 and 5 kHz on each band, 2.5 kHz on VHF, and mixes that pass the data check
// (2.5 kHz and the mixes needing it only on VHF, where the check tries a reference per
// channel). A multiple of 6.25 kHz on the 100 Hz grid is one of 12.5 kHz.
std::vector<Raster> every_raster();

class PlanGenerator {
 public:
  explicit PlanGenerator(std::uint32_t seed) : random_(seed) {}

  // 1 to 9 groups holding 1 to `max_channels` channels in all, a few of them empty; each
  // transmit frequency is none, the receive frequency or another one of the raster.
  model::ProgrammingData plan(const Raster& raster, int max_channels = model::max_records);

  // 0 .. n-1, the same on every machine for the same seed.
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

 private:
  double frequency(const Raster& raster);

  std::mt19937 random_;
};

}  // namespace testing_support
