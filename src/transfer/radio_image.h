// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's memory image (484 records of 16 bytes) built from the data set, and the
// 36-byte frame each record travels in. Pure functions; the reading side decodes the same.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/programming_data.h"

namespace transfer {

inline constexpr int image_records = 484;
inline constexpr int frame_bytes = 36;
inline constexpr int programming_passes = 7;
inline constexpr int first_channel_record = 85;  // receive record of record index 1

using ImageRecord = std::array<std::uint8_t, 16>;

struct RadioImage {
  std::array<ImageRecord, image_records + 1> records{};  // [1..484]; [0] is never used

  ImageRecord& record(int k) { return records.at(static_cast<std::size_t>(k)); }
  const ImageRecord& record(int k) const { return records.at(static_cast<std::size_t>(k)); }
  bool operator==(const RadioImage&) const = default;
};

using RecordFrame = std::array<std::uint8_t, frame_bytes>;

// The image of a data set that passed the data check with this reference frequency.
RadioImage build_radio_image(const model::ProgrammingData& data, double reference_frequency);

// Record k (1..484) framed: four address bytes, then a high and a low nibble per data byte.
RecordFrame frame_record(int k, const ImageRecord& record);

// The framed image once (17,424 bytes), as a radio sends it when it is read.
std::vector<std::uint8_t> image_stream(const RadioImage& image);

// Everything a full programming run sends: the framed image, seven times over.
std::vector<std::uint8_t> programming_stream(const RadioImage& image);

// Digit codes of the radio's DTMF memory: "1".."9" 1..9, "A".."D" 10..13, "*" 14, "#" 15,
// anything else (the "0" digit and the blank too) 0.
int digit_code(char c);
// DCS code number 1..104 as the radio stores it (0x800 + the octal code; 0 outside the list),
// high byte first, with 0x80 in the high byte for an inverted code.
std::array<std::uint8_t, 2> dcs_bytes(int code, bool inverted);

}  // namespace transfer
