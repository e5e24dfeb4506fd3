// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the bytes a radio sent back into a data set: the image's records unpacked from
// their frames and decoded field by field. Pure; an impossible image is refused, not used.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/emergency_designation.h"
#include "model/programming_data.h"
#include "platform/failure.h"
#include "transfer/radio_image.h"

namespace transfer {

// 484 frames of 36 bytes, the three header bytes included.
inline constexpr int image_stream_bytes = 17424;

// A possible image's values; an impossible image is a failure whose reason says why.
struct DecodedImage {
  model::ProgrammingData data;
  double reference_frequency = 0.0;
  // An emergency designation naming no channel of the radio's groups, dropped from `data`.
  std::optional<model::EmergencyDesignation> dropped_emergency;
};

// `current` supplies nothing that survives: every field is either decoded or cleared. Each
// frequency is the one its record's bytes were programmed from (exact_frequency), and an
// emergency designation outside the groups is dropped rather than the whole image.
platform::Result<DecodedImage> decode_radio_image(std::span<const std::uint8_t> stream,
                                                  const model::ProgrammingData& current);

// The 484 records of a received stream (17,424 bytes), unpacked as the decoder reads them:
// the low nibbles of each pair, address bytes and role nibbles not looked at. A shorter
// stream gives an all-zero image.
RadioImage unpack_radio_image(std::span<const std::uint8_t> stream);

// A decoded frequency cut to 100 Hz, its last digit pulled to 0 or 5 when off by one.
double normalise_frequency(double f);

// Battery save time in ms from its byte: the nearest multiple of 50 (25 rounds down).
int battery_time(int u);

}  // namespace transfer
