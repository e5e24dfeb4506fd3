// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes received from a radio decode without a crash; an accepted image
// has a possible layout and an emergency channel that exists (or none), and an image built
// from data the program would send reads back to that same data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/frequency_text.h"
#include "model/number_text.h"
#include "transfer/data_check.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

namespace {

// Whether every frequency of the groups is 0 or inside the band, as the editor lets it stand.
bool frequencies_in_band(const model::ProgrammingData& d) {
  for (int c = 1; c <= model::total_channels(d); ++c) {
    const model::ChannelRecord& r = d.record(c);
    for (const double f : {r.rx_frequency, r.tx_frequency})
      if (f < 0.0 || (f > 0.0 && model::frequency_out_of_range(model::number_text(f), d.band)))
        return false;
  }
  return true;
}

// The layout, the emergency designation and the records of the groups (records beyond the
// groups are never sent; the decoder reads whatever bytes stand there).
bool same_channels(const model::ProgrammingData& a, const model::ProgrammingData& b) {
  if (a.radio_model != b.radio_model || a.band != b.band || a.group_count != b.group_count ||
      a.channels_per_group != b.channels_per_group || a.emergency_group != b.emergency_group ||
      a.emergency_record != b.emergency_record)
    return false;
  for (int c = 1; c <= model::total_channels(a); ++c)
    if (!(a.record(c) == b.record(c))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Short inputs are stretched to a whole image so that most runs reach the channels: byte i
  // is input byte i % size, copied a block at a time (the copied part doubles each time).
  std::vector<std::uint8_t> stream(static_cast<std::size_t>(transfer::image_stream_bytes), 0);
  if (size > 0) {
    std::size_t filled = std::min(size, stream.size());
    std::memcpy(stream.data(), bytes, filled);
    while (filled < stream.size()) {
      const std::size_t block = std::min(filled, stream.size() - filled);
      std::memcpy(stream.data() + filled, stream.data(), block);
      filled += block;
    }
  }
  const model::ProgrammingData previous;
  const auto decoded = transfer::decode_radio_image(stream, previous);
  if (!decoded) return 0;
  const transfer::DecodedImage& got = decoded.value();
  const model::ProgrammingData& d = got.data;
  if (d.group_count < 1 || d.group_count > model::max_groups) std::abort();
  const int total = model::total_channels(d);
  if (total < 0 || total > model::max_records) std::abort();
  // An emergency designation outside the groups is dropped, never kept.
  if (!model::emergency_channel_exists(d)) std::abort();
  if (got.dropped_emergency && (d.emergency_group != 0 || d.emergency_record != 0)) std::abort();
  // Random bytes may hold values the windows never produce, which a build does not keep:
  // a DCS code outside the list, a time off its steps (the first build settles them), a
  // frequency outside the band or off every channel step (never sent). A built image whose
  // data the program would send (frequencies in the band, the data check passed) is read
  // back exactly: the image built from its data, read again, gives that data back.
  const transfer::RadioImage built = transfer::build_radio_image(d, got.reference_frequency);
  const auto first_reading = transfer::decode_radio_image(transfer::image_stream(built), previous);
  if (!first_reading || !frequencies_in_band(first_reading.value().data)) return 0;
  const transfer::DecodedImage& first = first_reading.value();
  const transfer::CheckOutcome check = transfer::check_data(first.data);
  if (!check) return 0;
  const double step = check.value().reference_frequency;
  const transfer::RadioImage rebuilt = transfer::build_radio_image(first.data, step);
  const auto second_reading =
      transfer::decode_radio_image(transfer::image_stream(rebuilt), previous);
  if (!second_reading) std::abort();
  const transfer::DecodedImage& second = second_reading.value();
  if (second.dropped_emergency) std::abort();
  if (second.reference_frequency != step) std::abort();
  if (!same_channels(second.data, first.data) || !(second.data.common == first.data.common))
    std::abort();
  return 0;
}
