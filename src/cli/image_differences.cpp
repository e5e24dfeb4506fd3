// SPDX-License-Identifier: GPL-3.0-or-later
// Naming and listing the differences of two images.
#include "cli/image_differences.h"

#include <cstdio>

namespace cli {

namespace {

std::string bytes_text(const transfer::ImageRecord& record) {
  std::string text;
  // Four bytes hold one " FF" piece and its terminator.
  char hex[4];
  for (const std::uint8_t byte : record) {
    std::snprintf(hex, sizeof hex, " %02X", byte);
    text += hex;
  }
  return text;
}

// The group and channel of record index c in the layout, or "" beyond the last group.
std::string channel_name(int c, const model::ProgrammingData& data) {
  // Group g's channels follow those of groups 1 to g-1: with 5 channels in group 1 and 4 in group
  // 2, c = 7 gives first 6 and last 9, so "group 2, channel 2".
  for (int g = 1; g <= data.group_count && g <= model::max_groups; ++g) {
    const int first = model::channels_in_groups(data, 1, g - 1) + 1;
    const int last = model::channels_in_groups(data, 1, g);
    if (c >= first && c <= last)
      return "group " + std::to_string(g) + ", channel " + std::to_string(c - first + 1);
  }
  // A channel past the end of the last group, or any channel when there are no groups, gets no
  // name.
  return "";
}

}  // namespace

std::string record_meaning(int k, const model::ProgrammingData& data) {
  // Records at fixed positions are named first; any record below first_channel_record that is not
  // listed here becomes "unused record".
  if (k == 1) return "common data (radio-wide settings)";
  if (k == 2) return "common data (CTCSS reverse burst)";
  if (k == 11) return "group summary record";
  if (k >= 12 && k <= 20) return "group " + std::to_string(k - 11) + " record";
  if (k == 41 || k == 42)
    return std::string("ANI code record (characters ") + (k == 41 ? "1-16)" : "17-32)");
  if (k == 43 || k == 44)
    return std::string("emergency code record (characters ") + (k == 43 ? "1-16)" : "17-32)");
  if (k == 51) return "code lengths record";
  if (k == 52) return "common data (DTMF settings)";
  if (k >= transfer::first_channel_record) {
    // Each channel takes two records in a row, RX then TX: first_channel_record and the one after
    // are channel 1, the next two channel 2.
    const int c = (k - transfer::first_channel_record) / 2 + 1;
    const char* role = (k - transfer::first_channel_record) % 2 == 0 ? " RX record" : " TX record";
    const std::string name = channel_name(c, data);
    return (name.empty() ? "channel record " + std::to_string(c) + " (beyond the last group)"
                         : name) +
           role;
  }
  return "unused record " + std::to_string(k);
}

std::vector<ImageDifference> image_differences(const transfer::RadioImage& radio,
                                               const transfer::RadioImage& file,
                                               const model::ProgrammingData& data) {
  std::vector<ImageDifference> differences;
  // All image_records are compared, so the differences come out in ascending record order.
  for (int k = 1; k <= transfer::image_records; ++k)
    if (radio.record(k) != file.record(k)) differences.push_back({k, record_meaning(k, data)});
  return differences;
}

std::string difference_text(const ImageDifference& difference, const transfer::RadioImage& radio,
                            const transfer::RadioImage& file) {
  char address[8];
  // Same addressing as the hex lines, 16 bytes per record: record 89 gives 0580.
  std::snprintf(address, sizeof address, "%04X", 16 * (difference.record - 1));
  // The extra space after "file:" lines its bytes up under the radio's.
  return std::string(address) + " " + difference.meaning +
         "\n  radio:" + bytes_text(radio.record(difference.record)) +
         "\n  file: " + bytes_text(file.record(difference.record)) + "\n";
}

}  // namespace cli
