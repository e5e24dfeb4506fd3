// Fuzz target: any bytes received from a radio decode without a crash; an accepted image
// has a possible layout and an emergency channel that exists (or none), and the image built
// again from it decodes to the same data set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Short inputs are stretched to a whole image so that most runs reach the channels.
  std::vector<std::uint8_t> stream(static_cast<std::size_t>(transfer::image_stream_bytes), 0);
  for (std::size_t i = 0; i < stream.size() && size > 0; ++i) stream[i] = bytes[i % size];
  const model::ProgrammingData previous;
  const transfer::DecodedImage got = transfer::decode_radio_image(stream, previous);
  if (!got.ok) return 0;
  const model::ProgrammingData& d = got.data;
  if (d.group_count < 1 || d.group_count > model::max_groups) std::abort();
  const int total = model::total_channels(d);
  if (total < 0 || total > model::max_records) std::abort();
  // An emergency designation outside the groups is dropped, never kept.
  if (!model::emergency_channel_exists(d)) std::abort();
  if (got.dropped_emergency && (d.emergency_group != 0 || d.emergency_record != 0)) std::abort();
  // The image built from whatever came back, read again, gives the same data set.
  const transfer::RadioImage again = transfer::build_radio_image(d, got.reference_frequency);
  const transfer::DecodedImage second =
      transfer::decode_radio_image(transfer::image_stream(again), previous);
  if (!second.ok) std::abort();
  if (second.reference_frequency != got.reference_frequency) std::abort();
  if (second.dropped_emergency) std::abort();
  if (!(second.data == d)) std::abort();
  return 0;
}
