// SPDX-License-Identifier: GPL-3.0-or-later
// The reference frequency search of the data check and where it points the user on failure.
#include "transfer/data_check.h"

#include <cmath>

#include "transfer/synthesizer.h"

namespace transfer {

namespace {

bool fits(double frequency_mhz, double step) {
  const double x = frequency_mhz * 1000.0;
  const double q = std::trunc(x / step);
  return std::fabs(x - q * step) <= fit_tolerance;
}

}  // namespace

ReferenceTest test_reference(const model::ProgrammingData& data, double step) {
  ReferenceTest t;
  for (int c = 1; c <= model::max_records; ++c) {
    const model::ChannelRecord& r = data.record(c);
    const bool rx_ok = r.rx_frequency <= 100.0 || fits(r.rx_frequency, step);
    // The transmit frequency of an empty channel is not looked at.
    const bool tx_ok =
        r.rx_frequency <= 100.0 || r.tx_frequency <= 100.0 || fits(r.tx_frequency, step);
    const int slots[2] = {2 * c - 1, 2 * c};
    const bool ok[2] = {rx_ok, tx_ok};
    for (int i = 0; i < 2; ++i) {
      if (ok[i])
        ++t.pass_count;
      else if (t.first_failure == 0)
        t.first_failure = slots[i];
    }
  }
  return t;
}

CheckOutcome check_data(const model::ProgrammingData& data) {
  bool any = false;
  for (int c = 1; c <= model::max_records && !any; ++c) any = data.record(c).rx_frequency > 100.0;
  if (!any) return DataCheckProblem{DataCheckFault::nothing_programmed};

  // The order in which the candidates are tried: the finer UHF step first, and 2.5 kHz
  // (a reference divider per frequency) only on VHF.
  static constexpr int uhf_order[] = {3, 2, 4, 5};
  static constexpr int vhf_order[] = {2, 3, 1, 4, 5};
  ReferenceTest tests[6];
  const bool vhf = data.band == model::band_vhf;
  const int* order = vhf ? vhf_order : uhf_order;
  const int count = vhf ? 5 : 4;
  for (int i = 0; i < count; ++i) {
    const int candidate = order[i];
    tests[candidate] = test_reference(data, candidate_steps[candidate]);
    if (tests[candidate].passed()) return DataCheckPassed{candidate_steps[candidate]};
  }

  int chosen = 1;
  for (int candidate = 2; candidate <= 5; ++candidate)
    if (tests[candidate].pass_count > tests[chosen].pass_count) chosen = candidate;
  const int f = tests[chosen].first_failure;
  const int r = f % 2 == 0 ? f / 2 : (f + 1) / 2;

  DataCheckProblem out{DataCheckFault::no_common_step};
  out.record = r;
  if (data.group_count <= 1) {
    // The editor can only show a channel of the group.
    out.position_known = r <= data.channels_per_group[1];
    out.group = 1;
    out.channel = r;
    return out;
  }
  out.position_known = false;
  for (int g = 1; g <= data.group_count && g <= model::max_groups; ++g) {
    const int first = model::channels_in_groups(data, 1, g - 1) + 1;
    const int last = model::channels_in_groups(data, 1, g);
    if (r >= first && r <= last) {
      out.position_known = true;
      out.group = g;
      out.channel = r - (first - 1);
      break;
    }
  }
  return out;
}

}  // namespace transfer
