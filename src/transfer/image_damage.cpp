// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a received image by its frames and by the values of its channel records.
#include "transfer/image_damage.h"

#include <algorithm>

#include "model/programming_data.h"
#include "model/value_lists.h"
#include "transfer/radio_image.h"

namespace transfer {

namespace {

constexpr std::size_t frame_size = static_cast<std::size_t>(frame_bytes);

// The four address bytes of record k and the high nibbles 4 and 5 of every data byte pair,
// as frame_record writes them.
bool frame_intact(std::span<const std::uint8_t> frame, int k) {
  const RecordFrame expected = frame_record(k, ImageRecord{});
  for (std::size_t i = 0; i < 4; ++i)
    if (frame[i] != expected[i]) return false;
  for (std::size_t i = 4; i < frame_size; ++i)
    if ((frame[i] & 0xF0) != (expected[i] & 0xF0)) return false;
  return true;
}

// Data byte i (1..16) of a frame.
int data_byte(std::span<const std::uint8_t> frame, int i) {
  const std::size_t at = 4 + 2 * static_cast<std::size_t>(i - 1);
  return (frame[at] & 0x0F) * 16 + (frame[at + 1] & 0x0F);
}

bool ctcss_possible(int code) {
  return code >= 0 && code <= model::ctcss_tone_count;
}

// Bytes 15 and 16 of a channel record: none, or a listed DCS code with the inversion bit.
bool dcs_possible(int high, int low) {
  if (high == 0 && low == 0) return true;
  if ((high & 0x70) != 0) return false;
  const int value = (high & 0x0F) * 256 + low;
  return value >= 0x800 && model::dcs_code_of_octal_value(value - 0x800) != 0;
}

bool tag_byte_possible(int byte) {
  return byte == 0 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || byte == '*' ||
         byte == '#';
}

// The values of record k that a data file can give it.
bool values_possible(std::span<const std::uint8_t> frame, int k) {
  const int last_channel_record = first_channel_record + 2 * model::max_records - 1;
  if (k < first_channel_record || k > last_channel_record) return true;
  const auto b = [&](int i) { return data_byte(frame, i); };
  if (!ctcss_possible(b(5)) || !dcs_possible(b(15), b(16))) return false;
  const bool receive = (k - first_channel_record) % 2 == 0;
  if (receive)
    for (int i = 11; i <= 13; ++i)
      if (!tag_byte_possible(b(i))) return false;
  return true;
}

}  // namespace

std::vector<int> damaged_records(std::span<const std::uint8_t> stream) {
  std::vector<int> damaged;
  const std::size_t frames = std::min(stream.size() / frame_size, std::size_t{image_records});
  for (std::size_t n = 0; n < frames; ++n) {
    const std::span<const std::uint8_t> frame = stream.subspan(n * frame_size, frame_size);
    const int k = static_cast<int>(n) + 1;
    if (!frame_intact(frame, k) || !values_possible(frame, k)) damaged.push_back(k);
  }
  return damaged;
}

std::string damaged_records_text(const std::vector<int>& records) {
  constexpr std::size_t named = 3;
  if (records.empty()) return "";
  if (records.size() == 1) return "record " + std::to_string(records.front());
  std::string text = "records ";
  const std::size_t shown = std::min(records.size(), named);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += i + 1 == shown && records.size() == shown ? " and " : ", ";
    text += std::to_string(records[i]);
  }
  if (records.size() > shown) text += " and " + std::to_string(records.size() - shown) + " more";
  return text;
}

}  // namespace transfer
